// The tax year of the current-law calculators: its default by the clock, its range, and the inputs
// a year did not have, as a subcommand or a batch row gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "calculators/UCalculators.h"
#include "calculators/USalary2019Calculator.h"
#include "calculators/USettlement2019Calculator.h"
#include "calculators/UTaxYear.h"
#include "core/UToday.h"

namespace {

using namespace std::chrono;

// Texts by key; every other input empty.
TCalcResult RunWith(const TCalculator& calculator, std::initializer_list<std::pair<const char*, const char*>> given)
{
    // Sized to every input of the calculator, so each input not named in given stays an empty
    // view.
    std::vector<std::string_view> texts(calculator.Inputs.size());
    for (const auto& [key, text] : given) {
        // An unknown key gives a negative index. The EXPECT records the failure with the key, and
        // the if below keeps the vector from being indexed out of range.
        const int input = calculator.InputIndex(key);
        EXPECT_GE(input, 0) << key;
        if (input >= 0) texts[static_cast<std::size_t>(input)] = text;
    }
    TCalcResult result;
    // Only entry 0 is run; the result holds either values or a refusal with its message.
    calculator.Run(0, texts, result);
    return result;
}

// A refusal comes back as "refused: " plus its message, so one string comparison checks the value
// or, when refused, the message.
std::string Value(const TCalcResult& result, const TCalculator& calculator, const char* key)
{
    return result.Refused() ? "refused: " + result.Message
                            : result.Value(static_cast<std::size_t>(calculator.OutputIndex(key)));
}

class TaxYear : public ::testing::Test
{
protected:
    // Tests fix the date; clearing it with nullopt lets later tests see the clock again.
    void TearDown() override { FixTodayDate(std::nullopt); }
};

// The year an empty text stands for follows the clock, into 2019 to 2027; the reconciliation
// takes the year before, which it is made for from March to June.
TEST_F(TaxYear, DefaultByTheClock)
{
    // One fixed date and the text each year input must default to on it.
    struct Case
    {
        year_month_day Today;
        const char *ThisYear, *YearBefore;
    };
    // Traced: 2018-12-31 is before the range, so both give 2019; 2019-03-01's year before, 2018,
    // is also raised to 2019; on 2020-01-01 it is 2020 and 2019; 2028 and 2035 are held at 2027
    // for both.
    const Case cases[] = {
        {2026y / January / 1, "2026", "2025"}, {2026y / December / 31, "2026", "2025"},
        {2019y / March / 1, "2019", "2019"},   {2018y / December / 31, "2019", "2019"},
        {2020y / January / 1, "2020", "2019"}, {2027y / June / 30, "2027", "2026"},
        {2028y / January / 1, "2027", "2027"}, {2035y / July / 1, "2027", "2027"},
    };
    // Both inputs are built once, before any date is fixed; DefaultItem is read after each
    // FixTodayDate, so the default follows the date when it is read.
    const TCalcInput thisYear = TaxYearInput();
    const TCalcInput yearBefore = TaxYearInput(TDefaultYear::YearBefore);
    for (const Case& c : cases) {
        FixTodayDate(c.Today);
        // Label such as "2026-1-1", unpadded, used only to name a failing case.
        const std::string when = std::to_string(static_cast<int>(c.Today.year())) + "-" +
                                 std::to_string(static_cast<unsigned>(c.Today.month())) + "-" +
                                 std::to_string(static_cast<unsigned>(c.Today.day()));
        EXPECT_STREQ(thisYear.Items[thisYear.DefaultItem()], c.ThisYear) << when;
        EXPECT_STREQ(yearBefore.Items[yearBefore.DefaultItem()], c.YearBefore) << when;
    }
    // An empty year in a run is the default: in 2021 there was no infant care to deduct, in 2022
    // there was; the reconciliation of January 2022 is that of 2021.
    const TCalculator& salary = Salary2019Calculator();
    // On this date the empty year is 2021, which had no infant care, so the run is refused.
    FixTodayDate(2021y / June / 1);
    EXPECT_TRUE(RunWith(salary, {{"income", "10000"}, {"infant_care", "1"}}).Refused());
    FixTodayDate(2022y / January / 1);
    // On 2022-01-01 the empty year is 2022, so infant care is taken; one infant gives 1000.00 a
    // month.
    EXPECT_EQ(Value(RunWith(salary, {{"income", "10000"}, {"infant_care", "1"}}), salary, "special_monthly"),
              "1000.00");
    const TCalculator& settlement = Settlement2019Calculator();
    // The settlement defaults to the year before, so on 2022-01-01 it runs as 2021 and refuses
    // infant care with the 2021 wording.
    EXPECT_EQ(RunWith(settlement, {{"wages", "100000"}, {"infant_care", "1"}}).Message,
              "“婴幼儿照护”自2022年度起适用，2021年度不能选用。");
}

TEST_F(TaxYear, OutsideTheRangeIsRefusedWithItsOwnMessage)
{
    const TCalculator& salary = Salary2019Calculator();
    // Each text is outside 2019 to 2027 or not a plain whole number (fraction, inner space, sign,
    // letters); all give one message.
    for (const char* text : {"2018", "2028", "1999", "abc", "2019.5", "20 19", "-2020"}) {
        const TCalcResult result = RunWith(salary, {{"income", "10000"}, {"year", text}});
        EXPECT_EQ(result.Message, "纳税年度须在2019至2027之间。") << text;
        // The refusal is placed at the year input, not at the first input.
        EXPECT_EQ(result.MessageAt, Salary2019::Year) << text;
    }
    // Spaces around the number and a leading zero are still taken: " 2027 " as 2027, "02023" as
    // 2023.
    for (const char* text : {"2019", " 2027 ", "02023"})
        EXPECT_FALSE(RunWith(salary, {{"income", "10000"}, {"year", text}}).Refused()) << text;
}

// What a year did not have is refused, by the input it was given in, whatever the run's other
// faults after it; what it had is taken.
TEST_F(TaxYear, InputsAYearDidNotHave)
{
    const TCalculator& salary = Salary2019Calculator();
    const TCalculator& settlement = Settlement2019Calculator();
    struct Case
    {
        const char* Name;
        const TCalculator& Calculator;
        // An empty Message means the case must be accepted; it also decides below whether the
        // position is checked.
        const char *Year, *Key, *Text, *Message;
    };
    // A zero choice or amount in a year without the feature is accepted (NoInfantsIn2021,
    // NoPensionIn2021); only a nonzero one is refused.
    const Case cases[] = {
        {"InfantsIn2021", salary, "2021", "infant_care", "1", "“婴幼儿照护”自2022年度起适用，2021年度不能选用。"},
        {"InfantsHalfIn2019", salary, "2019", "infant_care_half", "是",
         "“婴幼儿照护夫妻各扣50%”自2022年度起适用，2019年度不能选用。"},
        {"InfantsIn2022", salary, "2022", "infant_care", "1", ""},
        {"NoInfantsIn2021", salary, "2021", "infant_care", "0", ""},
        {"FullYearBasicIn2020", salary, "2020", "full_year_basic", "1",
         "“上年各月均在本单位预扣且全年工资不超过6万元”自2021年度起适用，2020年度不能选用。"},
        {"FullYearBasicIn2021", salary, "2021", "full_year_basic", "1", ""},
        {"PensionIn2021", settlement, "2021", "pension", "0.01",
         "“个人养老金缴费”自2022年度起适用，2021年度不能选用。"},
        {"NoPensionIn2021", settlement, "2021", "pension", "0.00", ""},
        {"PensionIn2022", settlement, "2022", "pension", "12000", ""},
        {"InfantCareIn2019", settlement, "2019", "infant_care", "12000",
         "“婴幼儿照护”自2022年度起适用，2019年度不能选用。"},
    };
    for (const Case& c : cases) {
        // The salary calculator's income input is "income", the settlement's "wages"; comparing
        // addresses picks which one to fill.
        const char* income = &c.Calculator == &salary ? "income" : "wages";
        // 100000 is a valid income, so in refused cases the feature's input is the only fault.
        const TCalcResult result = RunWith(c.Calculator, {{"year", c.Year}, {income, "100000"}, {c.Key, c.Text}});
        EXPECT_EQ(result.Message, c.Message) << c.Name;
        // Only refusals have a position; for accepted cases the empty message is the whole check.
        if (*c.Message) {
            EXPECT_EQ(result.MessageAt, c.Calculator.InputIndex(c.Key)) << c.Name;
        }
    }
}

// The limits that follow the year's standard word the year's figure.
TEST_F(TaxYear, LimitsOfTheYear)
{
    const TCalculator& salary = Salary2019Calculator();
    // A non-only child's monthly share; the cap is 1000 in 2022 and 1500 in 2023, and one cent
    // over is refused with that year's figure.
    const auto share = [&](const char* year, const char* amount) {
        return Value(
            RunWith(salary,
                    {{"year", year}, {"income", "10000"}, {"elderly", "非独生子女"}, {"elderly_share", amount}}),
            salary, "special_monthly");
    };
    EXPECT_EQ(share("2022", "1000"), "1000.00");
    EXPECT_EQ(share("2022", "1000.01"), "refused: 非独生子女每月分摊额不能超过1000元，请重新输入。");
    EXPECT_EQ(share("2023", "1500"), "1500.00");
    EXPECT_EQ(share("2023", "1500.01"), "refused: 非独生子女每月分摊额不能超过1500元，请重新输入。");

    const TCalculator& settlement = Settlement2019Calculator();
    const auto elderly = [&](const char* year, const char* amount) {
        return Value(RunWith(settlement, {{"year", year}, {"wages", "200000"}, {"elderly", amount}}), settlement,
                     "taxable_income");
    };
    // 200000 minus 60000 basic minus 24000 is 116000 in 2022; with 2023's cap, 200000 minus 60000
    // minus 36000 is 104000.
    EXPECT_EQ(elderly("2022", "24000"), "116000.00");
    EXPECT_EQ(elderly("2022", "24000.01"), "refused: 赡养老人全年扣除不能超过24000元，请重新输入。");
    EXPECT_EQ(elderly("2023", "36000"), "104000.00");
    EXPECT_EQ(elderly("2023", "36000.01"), "refused: 赡养老人全年扣除不能超过36000元，请重新输入。");
}

// Every current-law calculator takes the tax year, as the pages, subcommands and batch expect.
TEST_F(TaxYear, EveryCurrentLawCalculatorTakesTheYear)
{
    for (const TCalculator* calculator : Calculators()) {
        // Law is copied into a std::string, so it is compared by text; calculators of other laws
        // are skipped.
        if (std::string(calculator->Law) != CurrentLaw) continue;
        const int year = calculator->InputIndex("year");
        // ASSERT ends the test here, because a negative index would be used for Inputs below.
        ASSERT_GE(year, 0) << calculator->Name;
        EXPECT_TRUE(IsTaxYearInput(calculator->Inputs[static_cast<std::size_t>(year)])) << calculator->Name;
        // Every entry must list the year among the inputs it reads.
        for (const TCalcEntry& entry : calculator->Entries)
            EXPECT_NE(std::find(entry.Reads.begin(), entry.Reads.end(), static_cast<std::size_t>(year)),
                      entry.Reads.end())
                << calculator->Name << ": " << entry.Summary;
        // 2030 is out of range; with every other input empty, the year's message is still the one
        // returned.
        const TCalcResult result = RunWith(*calculator, {{"year", "2030"}});
        EXPECT_EQ(result.Message, "纳税年度须在2019至2027之间。") << calculator->Name;
    }
}

// The page's note on the standards says what the year applies.
TEST_F(TaxYear, StandardsNoteOfTheReconciliation)
{
    using Settlement2019::StandardsNote;
    // The 2026 note carries the raised child and elderly figures; the 2022 note the older ones,
    // with infant care and pension; the 2021 note neither.
    EXPECT_EQ(
        StandardsNote(2026),
        "标准：子女教育、婴幼儿照护每个子女每月2000元；继续教育学历每月400元、职业资格当年3600元；住房贷款利息每月"
        "1000元或住房租金每月800/1100/1500元；赡养老人每月3000元(非独生子女本人不超过1500元)；大病医疗自付超过"
        "15000元的部分在80000元内扣除；个人养老金每年最多扣除12000元。");
    EXPECT_EQ(
        StandardsNote(2022),
        "标准：子女教育、婴幼儿照护每个子女每月1000元；继续教育学历每月400元、职业资格当年3600元；住房贷款利息每月"
        "1000元或住房租金每月800/1100/1500元；赡养老人每月2000元(非独生子女本人不超过1000元)；大病医疗自付超过"
        "15000元的部分在80000元内扣除；个人养老金每年最多扣除12000元。");
    EXPECT_EQ(StandardsNote(2021),
              "标准：子女教育每个子女每月1000元；继续教育学历每月400元、职业资格当年3600元；住房贷款利息每月"
              "1000元或住房租金每月800/1100/1500元；赡养老人每月2000元(非独生子女本人不超过1000元)；大病医疗自付超过"
              "15000元的部分在80000元内扣除。");
    // PensionNote is empty at 2021, 2024 and 2027, and gives the pilot-cities note for 2022 and
    // 2023.
    for (const int year : {2021, 2024, 2027}) EXPECT_EQ(Settlement2019::PensionNote(year), "") << year;
    for (const int year : {2022, 2023})
        EXPECT_EQ(Settlement2019::PensionNote(year), "注：该年度个人养老金仅在先行城市实施。") << year;
}

} // namespace
