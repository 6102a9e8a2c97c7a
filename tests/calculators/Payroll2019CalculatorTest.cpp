// The payroll row: one month from the year to date on the row, chained month after month as a
// clerk runs it; its figures against the monthly wage calculator's, each deduction mode where the
// rate rises, and the faults a row is refused for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/UPayroll2019Calculator.h"
#include "calculators/USalary2019Calculator.h"
#include "core/UMessages.h"

namespace {

using namespace Payroll2019;
using TFields = std::vector<std::pair<std::string, std::string>>;

// Runs one payroll row the way a file import would. Each (name, text) pair goes to the input that
// InputIndex finds for the name, and every input left unnamed stays an empty string. A negative
// index means the name matches no input: the test fails and that value is dropped rather than
// written out of range. When a name appears twice, the later pair overwrites the earlier one.
TCalcResult RunRow(const TFields& fields)
{
    const TCalculator& calculator = Payroll2019Calculator();
    std::vector<std::string> texts(calculator.Inputs.size());
    for (const auto& [key, value] : fields) {
        const int input = calculator.InputIndex(key);
        EXPECT_GE(input, 0) << key;
        if (input >= 0) texts[static_cast<std::size_t>(input)] = value;
    }
    // The views point into texts, so they are built only after texts is filled; texts lives until
    // Run returns.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    TCalcResult result;
    calculator.Run(0, views, result);
    return result;
}

// The year to date a month's results hand to the next month's row, under the same names.
TFields Carried(const TCalcResult& month)
{
    // Only ever called by Chain on a month that was not refused; per the refusal tests, a refused
    // month has empty Values and nothing to hand on.
    const auto value = [&](Output output) { return month.Values.at(output); };
    // The relief to date is carried too, but a row may leave it out: the refusal cases below never
    // list ytd_relief among the missing year-to-date columns.
    return {{"ytd_income", value(YtdIncome)},
            {"ytd_exempt", value(YtdExempt)},
            {"ytd_deduction", value(YtdDeduction)},
            {"ytd_golds", value(YtdGolds)},
            {"ytd_additional", value(YtdAdditional)},
            {"ytd_other", value(YtdOther)},
            {"ytd_tax", value(YtdTax)},
            {"ytd_relief", value(YtdRelief)}};
}

// Months `first` to `last` of one employee, each from the month before's results.
std::vector<TCalcResult> Chain(int first, int last, const std::function<TFields(int)>& month)
{
    std::vector<TCalcResult> months;
    // The range is inclusive, so Chain(1, 3, ...) gives three rows, January to March.
    for (int m = first; m <= last; ++m) {
        TFields fields = month(m);
        // These are appended after the callback's fields, so under RunRow's later-wins rule,
        // employee, month and the carried year to date replace any of the same names the callback
        // returned.
        fields.emplace_back("employee", "A001");
        fields.emplace_back("month", std::to_string(m));
        // The first row of a chain has every year-to-date column empty, as in the first month paid
        // in the year; each later row takes the previous row's results.
        if (!months.empty()) {
            const TFields carried = Carried(months.back());
            fields.insert(fields.end(), carried.begin(), carried.end());
        }
        months.push_back(RunRow(fields));
        EXPECT_FALSE(months.back().Refused()) << "month " << m << ": " << months.back().Message;
        // Stops at the first refusal, because a refused result has nothing for Carried to read;
        // the callers' size assertions then report the short chain.
        if (months.back().Refused()) break;
    }
    return months;
}

// Each month is 30000 − 5000 − 4500 − 2000 = 18500 taxable. January: 18500 × 3% = 555. February:
// 37000 × 10% − 2520 = 1180 to date, less 555 = 625. March: 55500 × 10% − 2520 = 3030, less 1180 =
// 1850.
TEST(Payroll2019, TaxAuthorityExample)
{
    const auto months = Chain(1, 3, [](int) {
        return TFields{{"income", "30000"}, {"golds", "4500"}, {"additional", "2000"}};
    });
    // ASSERT rather than EXPECT, so the indexing below never runs on a chain cut short by a
    // refusal.
    ASSERT_EQ(months.size(), 3u);
    const char* taxes[] = {"555.00", "625.00", "1850.00"};
    const char* rates[] = {"3%", "10%", "10%"};
    const char* taxable[] = {"18500.00", "37000.00", "55500.00"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(months[k].Value(Tax), taxes[k]) << k;
        EXPECT_EQ(months[k].Value(Rate), rates[k]) << k;
        EXPECT_EQ(months[k].Value(YtdTaxable), taxable[k]) << k;
    }
    EXPECT_EQ(months[2].Value(YtdTaxDue), "3030.00");
    EXPECT_EQ(months[2].Value(WithheldBefore), "1180.00");
    EXPECT_EQ(months[2].Value(YtdTax), "3030.00");
    // The basic 5000 for each of the three months.
    EXPECT_EQ(months[2].Value(YtdDeduction), "15000.00");
    EXPECT_EQ(months[2].Value(NetPay), "23650.00"); // 30000 − 4500 − 1850
}

// The monthly wage calculator assumes the same figures every month from January: a payroll of such
// a year must give its twelve months exactly.
struct SameAsWagePageCase
{
    // Also the generated test name, so each must be distinct and made of letters, digits or
    // underscores.
    const char* Name;
    // Income, Golds and Other are passed as the same texts to both calculators, so both must read
    // them alike.
    const char* Income;
    const char* Golds;
    int Children; // 2000 a month each
    int Housing;  // an item of the housing list
    const char* Other;
    int CertMonth;     // 3600 claimed in this month; 0: none
    bool FullYear;     // the 60000 from January
    // The payroll row gets this total in its additional column. It must equal what Children and
    // Housing give the wage page: RentAndHighWage's 3500 is one child's 2000 plus 1500 from
    // housing item 3.
    double Additional; // the month's special additional deductions those give
};

class SameAsWagePage : public ::testing::TestWithParam<SameAsWagePageCase>
{
};

TEST_P(SameAsWagePage, TwelveMonths)
{
    const SameAsWagePageCase& c = GetParam();
    // Sized to the page's inputs; any input not set below stays empty.
    std::vector<std::string> texts(Salary2019Calculator().Inputs.size());
    texts[Salary2019::Month] = "12";
    texts[Salary2019::Income] = c.Income;
    texts[Salary2019::Golds] = c.Golds;
    texts[Salary2019::ChildEdu] = std::to_string(c.Children);
    // The page is given the text of the housing list item, not its index.
    texts[Salary2019::Housing] =
        Salary2019Calculator().Inputs[Salary2019::Housing].Items.at(static_cast<std::size_t>(c.Housing));
    texts[Salary2019::CertEdu] = c.CertMonth ? "1" : "0";
    // Without a certificate, the flag is off and the month input still holds 1, so it contains a
    // valid month.
    texts[Salary2019::CertMonth] = std::to_string(c.CertMonth ? c.CertMonth : 1);
    texts[Salary2019::Other] = c.Other;
    texts[Salary2019::FullYearBasic] = c.FullYear ? "1" : "0";
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    TCalcResult page;
    // Asking for December makes the page fill its table with every month from January.
    Salary2019Calculator().Run(0, views, page);
    ASSERT_FALSE(page.Refused()) << page.Message;
    ASSERT_EQ(page.Table.size(), 12u);

    const auto months = Chain(1, 12, [&](int m) {
        // The certificate's 3600 is added only in the month it is claimed, the same month the page
        // is told.
        const double additional = c.Additional + (m == c.CertMonth ? 3600 : 0);
        return TFields{{"income", c.Income},
                       {"golds", c.Golds},
                       {"additional", std::to_string(additional)},
                       {"other", c.Other},
                       {"deduct_mode", c.FullYear ? "60000" : ""}};
    });
    ASSERT_EQ(months.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
        const std::vector<std::string>& row = page.Table[m];
        const TCalcResult& month = months[m];
        // The page columns compared are 1 income to date, 3 taxable to date, 4 rate, 5 quick
        // deduction, 6 tax due to date, 7 the month's tax and 8 net pay; columns 0 and 2 are not
        // checked.
        EXPECT_EQ(month.Value(YtdIncome), row[1]) << "month " << m + 1;
        EXPECT_EQ(month.Value(YtdTaxable), row[3]) << "month " << m + 1;
        EXPECT_EQ(month.Value(Rate), row[4]) << "month " << m + 1;
        EXPECT_EQ(month.Value(Deduct), row[5]) << "month " << m + 1;
        EXPECT_EQ(month.Value(YtdTaxDue), row[6]) << "month " << m + 1;
        EXPECT_EQ(month.Value(Tax), row[7]) << "month " << m + 1;
        EXPECT_EQ(month.Value(NetPay), row[8]) << "month " << m + 1;
    }
    // December's tax to date must equal the page's tax for the year.
    EXPECT_EQ(months[11].Value(YtdTax), page.Value(Salary2019::YearTax));
}

// OnTheBoundInJanuary gives 47527.71 − 6527.71 − 5000 = 36000 taxable in January, exactly the top
// of the 3% band. NothingToWithhold gives 5000 − 500 − 5000, below zero every month.
// CertificateInDecember claims in the last row of the chain.
INSTANTIATE_TEST_SUITE_P(
    Employees, SameAsWagePage,
    ::testing::Values(SameAsWagePageCase{"TaxAuthorityExample", "30000", "4500", 1, 0, "0", 0, false, 2000},
                      SameAsWagePageCase{"CentsCrossTheBound", "10000.01", "0", 0, 0, "0", 0, false, 0},
                      SameAsWagePageCase{"OnTheBoundInJanuary", "47527.71", "6527.71", 0, 0, "0", 0, false, 0},
                      SameAsWagePageCase{"CertificateInJune", "15000", "2000", 2, 0, "1000", 6, false, 4000},
                      SameAsWagePageCase{"CertificateInDecember", "6000", "500", 0, 0, "0", 12, false, 0},
                      SameAsWagePageCase{"FullYearDeduction", "6000", "500", 0, 0, "0", 0, true, 0},
                      SameAsWagePageCase{"NothingToWithhold", "5000", "500", 0, 0, "0", 0, false, 0},
                      SameAsWagePageCase{"RentAndHighWage", "88000.5", "6527.71", 1, 3, "100", 0, false, 3500}),
    [](const auto& p) { return std::string(p.param.Name); });

// Each way of counting the basic deduction, at the month the rate first rises above 3%.
struct RateRiseCase
{
    const char* Name;
    // The deduct_mode text as a row would carry it, whether a key, an empty text or the Chinese
    // caption.
    const char* Mode;
    // The chain starts at this month, and every row also gets it as join_month.
    int JoinMonth;
    const char* Income;
    int RiseMonth; // the month whose rate is 10%, the month before 3%
    // The expected deduction to date, taxable to date and month's tax in the month of the rise.
    const char *Deduction, *Taxable, *Tax;
};

class RateRise : public ::testing::TestWithParam<RateRiseCase>
{
};

TEST_P(RateRise, MonthOfTheRise)
{
    const RateRiseCase& c = GetParam();
    const auto months = Chain(c.JoinMonth, c.RiseMonth, [&](int) {
        return TFields{{"income", c.Income}, {"deduct_mode", c.Mode}, {"join_month", std::to_string(c.JoinMonth)}};
    });
    // One row per month from JoinMonth to RiseMonth inclusive. Every case has RiseMonth after
    // JoinMonth, so months.size() − 2 below is the month before the rise.
    ASSERT_EQ(months.size(), static_cast<std::size_t>(c.RiseMonth - c.JoinMonth + 1));
    const TCalcResult& rise = months.back();
    EXPECT_EQ(months[months.size() - 2].Value(Rate), "3%");
    EXPECT_EQ(rise.Value(Rate), "10%");
    // 2520 is the quick deduction of the 10% band, whatever the mode.
    EXPECT_EQ(rise.Value(Deduct), "2520.00");
    EXPECT_EQ(rise.Value(YtdDeduction), c.Deduction);
    EXPECT_EQ(rise.Value(YtdTaxable), c.Taxable);
    EXPECT_EQ(rise.Value(Tax), c.Tax);
}

// The two full-year cases differ only in how the mode is written and must give the same figures.
INSTANTIATE_TEST_SUITE_P(
    Modes, RateRise,
    ::testing::Values(
        // 30000 − 5000 a month: 25000, then 50000 at 10%: 2480 − 750.
        RateRiseCase{"Normal", "normal", 1, "30000", 2, "10000.00", "50000.00", "1730.00"},
        // Joined in April: 15000, 30000, then 45000 × 10% − 2520 − 900 withheld in May and June.
        RateRiseCase{"NormalJoinedInApril", "", 4, "20000", 6, "15000.00", "45000.00", "1080.00"},
        // First wage of the year in July: 35000 deducted at once; 5000, then 40000 × 10% − 2520 − 150.
        RateRiseCase{"FirstJobInJuly", "first-job", 7, "40000", 8, "40000.00", "40000.00", "1330.00"},
        // 60000 from January: nothing to April, 20000 in April, 40000 in May: 1480 − 600.
        RateRiseCase{"FullYearDeduction", "60000", 1, "20000", 5, "60000.00", "40000.00", "880.00"},
        RateRiseCase{"FullYearInChineseWords", "上年同一单位且全年工资不超过6万元", 1, "20000", 5, "60000.00",
                     "40000.00", "880.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// A month without wage is a month employed: its basic deduction counts, its row may be left out.
TEST(Payroll2019, MonthWithoutWageStillCounts)
{
    // January alone: 20000 − 5000 = 15000 taxable at 3% is 450, which March carries as tax already
    // withheld.
    const TCalcResult january = RunRow({{"employee", "A"}, {"month", "1"}, {"income", "20000"}, {"join_month", "1"}});
    // February has no row; March takes January's results directly as the year to date.
    TFields march{{"employee", "A"}, {"month", "3"}, {"income", "20000"}, {"join_month", "1"}};
    const TFields carried = Carried(january);
    march.insert(march.end(), carried.begin(), carried.end());
    const TCalcResult result = RunRow(march);
    ASSERT_FALSE(result.Refused()) << result.Message;
    // Three months of 5000 from January, February included though it had no row.
    EXPECT_EQ(result.Value(YtdDeduction), "15000.00");
    EXPECT_EQ(result.Value(YtdTaxable), "25000.00"); // 40000 − 15000
    EXPECT_EQ(result.Value(Tax), "300.00");          // 750 − 450
    // Without the month of joining the year to date is taken as reaching the month before.
    march.erase(march.begin() + 3);
    // January's carried 5000 plus March's 5000; February adds nothing here.
    EXPECT_EQ(RunRow(march).Value(YtdDeduction), "10000.00");
}

// The client's columns: the special deductions split and added, the special additional and the
// private pension to date, the annuity paid from the wage.
TEST(Payroll2019, ClientColumns)
{
    // The month may carry a 月 suffix. The four insurance and fund columns stand for golds: 1600 +
    // 400 + 100 + 2400 = 4500, on top of the 9000 carried. Annuity and other_items give 800 + 200
    // = 1000 of other deductions, on top of 2000. The cum_ columns are already totals to date,
    // 6000 + 4500. Net pay takes off the annuity but not other_items.
    const TCalcResult result = RunRow({{"employee", "A"},
                                       {"month", "3月"},
                                       {"income", "20000"},
                                       {"pension_insurance", "1600"},
                                       {"medical_insurance", "400"},
                                       {"unemployment_insurance", "100"},
                                       {"housing_fund", "2400"},
                                       {"cum_child_edu", "6000"},
                                       {"cum_housing_rent", "4500"},
                                       {"annuity", "800"},
                                       {"other_items", "200"},
                                       {"ytd_income", "40000"},
                                       {"ytd_exempt", "0"},
                                       {"ytd_deduction", "10000"},
                                       {"ytd_golds", "9000"},
                                       {"ytd_additional", "7000"},
                                       {"ytd_other", "2000"},
                                       {"ytd_tax", "360"}});
    ASSERT_FALSE(result.Refused()) << result.Message;
    EXPECT_EQ(result.Value(YtdGolds), "13500.00");
    EXPECT_EQ(result.Value(YtdAdditional), "10500.00"); // the columns to date, not added to the 7000
    EXPECT_EQ(result.Value(YtdOther), "3000.00");
    EXPECT_EQ(result.Value(YtdTaxable), "18000.00"); // 60000 − 15000 − 13500 − 10500 − 3000
    EXPECT_EQ(result.Value(Tax), "180.00");          // 540 − 360
    EXPECT_EQ(result.Value(NetPay), "14520.00");     // 20000 − 4500 − 800 − 180
}

struct RefusalCase
{
    const char* Name;
    // Laid over the base row (employee A, month 3, income 10000): a name already present is
    // replaced, any other is appended.
    TFields Fields;
    // The expected text in full: the shared messages come from UMessages, the rest are written
    // out.
    const char* Message;
    int At; // the input it stops at, -1 for none
};

class PayrollRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(PayrollRefusal, NamesTheFault)
{
    const RefusalCase& c = GetParam();
    // The base row alone is accepted, so each refusal comes only from the case's own fields.
    TFields fields{{"employee", "A"}, {"month", "3"}, {"income", "10000"}};
    // The search runs over fields as it grows, so a name given twice within a case, as With
    // produces, ends with its later value: in NegativeYearToDate, the -1 replaces
    // WholeYearToDate's 285.
    for (const auto& field : c.Fields) {
        const auto same =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == field.first; });
        if (same != fields.end())
            same->second = field.second;
        else
            fields.push_back(field);
    }
    const TCalcResult result = RunRow(fields);
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.MessageAt, c.At);
    // A refusal gives no figures at all, not a partial set.
    EXPECT_TRUE(result.Values.empty());
}

// A consistent year to date for March after joining in January: two months of 5000 make 10000, and
// (20000 − 10000 − 500) × 3% = 285. ytd_relief is left out, which a row may do.
const TFields WholeYearToDate{{"ytd_income", "20000"}, {"ytd_exempt", "0"},     {"ytd_deduction", "10000"},
                              {"ytd_golds", "0"},      {"ytd_additional", "0"}, {"ytd_other", "500"},
                              {"ytd_tax", "285"}};

// Takes fields by value so the shared WholeYearToDate stays untouched. more follows it, so its
// names win in NamesTheFault.
TFields With(TFields fields, const TFields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// The year-to-date deduction must be a whole number of 5000 months between joining and March.
// 15000 counts March itself; 7500 is not whole months; joining in March leaves no earlier month
// for the 10000; 0 does not fit 20000 of income. The two incomplete year-to-date cases stop at no
// single input, hence -1.
INSTANTIATE_TEST_SUITE_P(
    Faults, PayrollRefusal,
    ::testing::Values(
        RefusalCase{"NoEmployee", {{"employee", " "}}, MsgEmpty, Employee},
        RefusalCase{"MonthThirteen", {{"month", "13"}}, "应为1至12的月份，请重新输入。", Month},
        RefusalCase{"MonthZero", {{"month", "0"}}, "应为1至12的月份，请重新输入。", Month},
        RefusalCase{"MonthEmpty", {{"month", ""}}, MsgEmpty, Month},
        RefusalCase{"NegativeIncome", {{"income", "-1"}}, MsgNotBelowZero, Income},
        RefusalCase{"NegativePart", {{"housing_fund", "-0.01"}}, MsgNotBelowZero, HousingFund},
        RefusalCase{"NotANumber", {{"relief", "1O0"}}, MsgInvalid, Relief},
        RefusalCase{"ExemptAboveIncome", {{"exempt", "10000.01"}}, "不能大于本期收入，请重新输入。", Exempt},
        RefusalCase{
            "TotalAndParts", {{"golds", "100"}, {"housing_fund", "50"}}, "与分项列只能填一种，请重新输入。", Golds},
        RefusalCase{"BeforeJoining", {{"join_month", "4"}}, "早于入职月份，请核对。", Month},
        RefusalCase{
            "UnknownMode", {{"deduct_mode", "monthly"}}, "应为normal、first-job或60000，请重新输入。", DeductMode},
        RefusalCase{"PartYearToDate",
                    {{"ytd_income", "20000"}, {"ytd_tax", "300"}},
                    "上月累计数不全，以下列为空：ytd_exempt、ytd_deduction、ytd_golds、ytd_additional、ytd_other。"
                    "请补全，或者全部留空（本年第一个月）。",
                    -1},
        RefusalCase{"ReliefAloneIsPart",
                    {{"ytd_relief", "10"}},
                    "上月累计数不全，以下列为空：ytd_income、ytd_exempt、ytd_deduction、ytd_golds、ytd_additional、"
                    "ytd_other、ytd_tax。请补全，或者全部留空（本年第一个月）。",
                    -1},
        RefusalCase{"NegativeYearToDate", With(WholeYearToDate, {{"ytd_tax", "-1"}}), MsgNotBelowZero, BeforeTax},
        // Three months before March cannot be: the year to date is of this month already.
        RefusalCase{"DeductionOfThisMonth", With(WholeYearToDate, {{"ytd_deduction", "15000"}}),
                    "与月份、入职月份、减除费用方式或其他累计数不符，请核对。", BeforeDeduction},
        RefusalCase{"DeductionNotOfMonths", With(WholeYearToDate, {{"ytd_deduction", "7500"}}),
                    "与月份、入职月份、减除费用方式或其他累计数不符，请核对。", BeforeDeduction},
        RefusalCase{"DeductionBeforeJoining", With(WholeYearToDate, {{"join_month", "3"}}),
                    "与月份、入职月份、减除费用方式或其他累计数不符，请核对。", BeforeDeduction},
        RefusalCase{"IncomeWithoutDeduction", With(WholeYearToDate, {{"ytd_deduction", "0"}}),
                    "与月份、入职月份、减除费用方式或其他累计数不符，请核对。", BeforeDeduction},
        RefusalCase{"PensionToDateInOneMonth", With(WholeYearToDate, {{"cum_private_pension", "2000"}}),
                    "一个月的文件无法从上月累计其他扣除中分出已扣的个人养老金，请把本月新增的个人养老金填在其他列。",
                    CumPrivatePension}),
    [](const auto& p) { return std::string(p.param.Name); });

// What a column may be called: each name leads to one input only.
TEST(Payroll2019, NamesAreUnambiguous)
{
    // Every other input is asked whether it answers to this input's key, caption or any alias, so
    // a column header in a file can match one input at most; the address comparison skips the
    // input itself.
    const TCalculator& calculator = Payroll2019Calculator();
    for (const TCalcInput& input : calculator.Inputs)
        for (const TCalcInput& other : calculator.Inputs)
            if (&input != &other) {
                EXPECT_FALSE(other.Names(input.Key)) << input.Key;
                EXPECT_FALSE(other.Names(input.Caption)) << input.Caption;
                for (const char* alias : input.Aliases) EXPECT_FALSE(other.Names(alias)) << alias;
            }
}

} // namespace
