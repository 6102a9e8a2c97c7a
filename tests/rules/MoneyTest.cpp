// Amounts in capitals: the worked examples and the zero patterns that the clean-up order decides.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/UMoneyManager.h"

namespace {

// Checks TMoneyManager::ToCapitals against a table of amounts and the capital-character text
// expected for each one. Each CapitalsCase row holds a name, an amount as a double and the exact
// expected string. The one parameterized test passes the amount in and compares the whole string.
// The suites group rows by what they exercise: worked examples, zeros inside a four-digit group,
// zeros across the Wan and Yi boundaries, and jiao and fen endings. Rows such as Zero and
// BelowHalfAFen expect an empty text, while AboveHalfAFen expects one fen, so the table expects
// amounts rounded to the nearest fen before they are written.
struct CapitalsCase
{
    // Serves both as the gtest name suffix, through CaseName, and as the whole failure printout,
    // through PrintTo. It must therefore be unique within its suite and use only letters and
    // digits.
    const char* Name;
    // Held as a double, so the largest rows, such as 9999999999999.99 with 15 significant digits,
    // still resolve to the cent.
    double Amount;
    // Compared byte for byte, and an empty string means the amount yields no text at all.
    const char* Capitals;
};

// Failure messages name the table row instead of dumping its bytes.
void PrintTo(const CapitalsCase& c, std::ostream* os) { *os << c.Name; }

class Capitals : public ::testing::TestWithParam<CapitalsCase>
{
};

// One check per row: the whole text must match, so a misplaced zero marker or a missing ending
// fails that row.
TEST_P(Capitals, Text)
{
    const CapitalsCase& c = GetParam();
    EXPECT_EQ(TMoneyManager::ToCapitals(c.Amount), c.Capitals);
}

// Gives generated names such as WorkedExamples/Capitals.Text/EveryDigit instead of numeric
// indexes.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Capitals,
    ::testing::Values(CapitalsCase{"Zero", 0, ""}, CapitalsCase{"FenOnly", 0.05, "伍分"},
                      CapitalsCase{"JiaoOnly", 0.5, "伍角"}, CapitalsCase{"One", 1, "壹元整"},
                      CapitalsCase{"TensAndJiao", 20.3, "贰拾元叁角"},
                      CapitalsCase{"FenAfterYuan", 100.01, "壹佰元零壹分"},
                      CapitalsCase{"ZeroTens", 101, "壹佰零壹元整"},
                      CapitalsCase{"ZeroHundreds", 1010, "壹仟零壹拾元整"},
                      CapitalsCase{"TwoZerosAndFen", 1005.07, "壹仟零伍元零柒分"},
                      CapitalsCase{"TenThousandAndJiao", 10000.1, "壹万元壹角"},
                      CapitalsCase{"HundredThousandAndFen", 100000.05, "壹拾万元零伍分"},
                      CapitalsCase{"MillionAndJiao", 1000000.5, "壹佰万元伍角"},
                      CapitalsCase{"EveryDigit", 1234567.89, "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"},
                      CapitalsCase{"HundredMillion", 100000000, "壹亿元整"},
                      CapitalsCase{"HundredMillionAndTen", 100000010, "壹亿零壹拾元整"},
                      CapitalsCase{"NineDigits", 123456789, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
                      CapitalsCase{"BillionsAndOne", 2000000001, "贰拾亿零壹元整"},
                      CapitalsCase{"TenNines", 9999999999, "玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"}),
    CaseName);

// Inside one four-digit group, the rows expect a run of zero digits between nonzero digits to
// collapse to one zero marker (1001 against 1011), and trailing zeros of the group to produce none
// (1100).
INSTANTIATE_TEST_SUITE_P(ZerosInsideAGroup, Capitals,
                         ::testing::Values(CapitalsCase{"Ten", 10, "壹拾元整"},
                                           CapitalsCase{"ZeroHundredsAndTens", 1001, "壹仟零壹元整"},
                                           CapitalsCase{"ZeroHundredsOnly", 1011, "壹仟零壹拾壹元整"},
                                           CapitalsCase{"TrailingZeros", 1100, "壹仟壹佰元整"}),
                         CaseName);

// A zero gap that spans the end of the Wan group and the start of the next group expects a single
// marker, as in 1000010 and 100100.
INSTANTIATE_TEST_SUITE_P(ZerosAcrossWan, Capitals,
                         ::testing::Values(CapitalsCase{"TenThousand", 10000, "壹万元整"},
                                           CapitalsCase{"ZerosAfterWan", 10001, "壹万零壹元整"},
                                           CapitalsCase{"GapAfterWan", 100100, "壹拾万零壹佰元整"},
                                           CapitalsCase{"GapsBothSides", 1000010, "壹佰万零壹拾元整"},
                                           CapitalsCase{"ZerosInsideWanGroup", 10010000, "壹仟零壹万元整"}),
                         CaseName);

// Around Yi, including an all-zero Wan group between Yi and the units (100000001), amounts of Wan
// Yi, and the thirteen-digit maximum with cents.
INSTANTIATE_TEST_SUITE_P(
    ZerosAcrossYi, Capitals,
    ::testing::Values(
        CapitalsCase{"EmptyWanGroupThenOne", 100000001, "壹亿零壹元整"},
        CapitalsCase{"YiThenOneWan", 100010000, "壹亿零壹万元整"},
        CapitalsCase{"TensOfYiThenOneWan", 1000010000, "壹拾亿零壹万元整"},
        CapitalsCase{"HundredsOfYi", 10000000000, "壹佰亿元整"}, CapitalsCase{"WanYi", 1000000000000, "壹万亿元整"},
        CapitalsCase{"WanYiAndOne", 1000000000001, "壹万亿零壹元整"},
        CapitalsCase{"YiAndFen", 100000000.01, "壹亿元零壹分"},
        CapitalsCase{"LargestWhole", 9999999999999, "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"},
        CapitalsCase{"Largest", 9999999999999.99, "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"}),
    CaseName);

// When yuan is present, jiao is zero and fen is not, the expected text puts a zero marker before
// fen (1.01, 10.05). A zero fen after a nonzero jiao adds nothing (1.1).
INSTANTIATE_TEST_SUITE_P(JiaoAndFen, Capitals,
                         ::testing::Values(CapitalsCase{"OneFen", 0.01, "壹分"}, CapitalsCase{"OneJiao", 0.1, "壹角"},
                                           CapitalsCase{"JiaoAndFen", 0.11, "壹角壹分"},
                                           CapitalsCase{"YuanNoJiaoFen", 1.01, "壹元零壹分"},
                                           CapitalsCase{"YuanJiaoNoFen", 1.1, "壹元壹角"},
                                           CapitalsCase{"TensNoJiaoFen", 10.05, "壹拾元零伍分"},
                                           CapitalsCase{"HundredAndJiao", 100.5, "壹佰元伍角"},
                                           CapitalsCase{"BelowHalfAFen", 0.004, ""},
                                           CapitalsCase{"AboveHalfAFen", 0.006, "壹分"}),
                         CaseName);

} // namespace
