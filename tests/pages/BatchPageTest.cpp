// The calculator and the page give the same texts for the same inputs: figures, and the message
// of the first faulty field; so the page binds every input and result to the right control.
#include <QDate>
#include <QWidget>
#include <cfloat>
#include <functional>
#include <vector>

#include "GoldsFixture.h"
#include "PageFixture.h"
#include "calculators/UCalculators.h"

namespace {

// A calculator's entry as a batch row runs it: the texts in the order the entry reads them.
struct TBatchCategory
{
    const TCalculator* Calculator;
    std::size_t Entry;

    const char* Calc(const std::vector<std::string_view>& inputs, std::vector<std::string>& figures) const
    {
        std::vector<std::string_view> texts(Calculator->Inputs.size());
        const std::vector<std::size_t>& reads = Calculator->Entries[Entry].Reads;
        for (std::size_t k = 0; k < inputs.size() && k < reads.size(); ++k) texts[reads[k]] = inputs[k];
        static TCalcResult result;
        Calculator->Run(Entry, texts, result);
        figures = result.Values;
        return result.Refused() ? result.Message.c_str() : nullptr;
    }
};

// The entry whose starting input is named firstInput (the forward one when empty).
const TBatchCategory* FindBatchCategory(std::string_view name, std::string_view firstInput = "")
{
    static std::vector<TBatchCategory> found;
    found.reserve(64);
    const TCalculator* calculator = FindCalculator(name);
    if (!calculator) return nullptr;
    for (std::size_t e = 0; e < calculator->Entries.size(); ++e)
        if (firstInput.empty() || calculator->Inputs[calculator->Entries[e].Reads.front()].Names(firstInput)) {
            found.push_back({calculator, e});
            return &found.back();
        }
    return nullptr;
}

struct TCompareCase
{
    std::vector<const char*> Inputs; // the category's inputs, in order
};

// Runs the row through the page (set every edit, pick the nationality, click the button) and the
// batch entry whose first input is firstInput (the forward one when empty). With a list named, the
// last input is the number of its entry (1 for the first) instead of a flag; empty leaves the default.
void Compare(const char* pageClass, const char* category, const std::vector<const char*>& edits,
             const std::vector<const char*>& resultControls, const std::vector<TCompareCase>& cases,
             const char* button = "BtnCalc", const char* firstInput = "", const char* list = "")
{
    const TBatchCategory* batch = *firstInput ? FindBatchCategory(category, firstInput) : FindBatchCategory(category);
    ASSERT_NE(batch, nullptr);
    for (const TCompareCase& c : cases) {
        TPageDriver page;
        page.Open(pageClass);
        for (std::size_t k = 0; k < edits.size(); ++k) page.Set(edits[k], QString::fromUtf8(c.Inputs[k]));
        // The last input of salary and bonus rows is the nationality, of rental rows the dwelling.
        const std::string flag = c.Inputs.size() > edits.size() ? c.Inputs.back() : "";
        if (*list) {
            if (!flag.empty()) page.Select(list, std::stoi(flag) - 1);
        } else if (flag == "1")
            page.Check(std::string(category) == "rent" ? "chbIsHousing" : "RBtnForeign");
        page.Click(button);
        // The page shows one message at a time, on one of its TxtMsg… labels.
        std::string pageMessage;
        for (const QObject* label : page.Root()->findChildren<QObject*>())
            if (label->objectName().startsWith("TxtMsg")) {
                const QString text = page.Text(label->objectName()).trimmed();
                if (!text.isEmpty()) pageMessage = text.toStdString();
            }

        std::vector<std::string_view> inputs(c.Inputs.begin(), c.Inputs.end());
        std::vector<std::string> figures;
        const char* message = batch->Calc(inputs, figures);
        const std::string row = std::string(category) + " " + c.Inputs[0];
        EXPECT_EQ(message ? std::string(message) : std::string(), pageMessage) << row;
        if (message || !pageMessage.empty()) continue;
        for (std::size_t k = 0; k < resultControls.size(); ++k)
            EXPECT_EQ(figures[k], page.Text(resultControls[k]).toStdString()) << row << " " << resultControls[k];
    }
}

TEST(BatchMatchesPage, Salary)
{
    Compare(
        "TFrmSalary", "salary", {"TxtIncome", "TxtGolds"},
        {"TxtInfome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtRate", "TxtDeduct", "TxtTax", "TxtIncomeAfterTax"},
        {{{"10000", "1000", "0"}},
         {{"3500", "", "0"}}, // at the start point
         {{"3500.01", "0", "0"}},
         {{"5000", "0", "0"}},      // a bracket bound: 1500 taxable
         {{"4800", "0", "1"}},      // foreign start point
         {{"1.005", "0", "0"}},     // rounds up through "0.00"
         {{" 2e4 ", "0.004", "0"}}, // blanks, exponent, golds rounding to 0
         {{"100000000", "0", "0"}},
         {{"2000", "3000", "0"}}, // contributions above the income
         {{"", "0", "0"}},        // empty
         {{"abc", "0", "0"}},     // not a number
         {{"0", "0", "0"}},       // not above zero
         {{"-1", "0", "0"}},
         {{"10000", "-1", "0"}}, // golds below zero
         {{"10000", "x", "0"}},
         {{"1e400", "0", "0"}}}); // beyond a double
}

TEST(BatchMatchesPage, SalaryReverse)
{
    const std::vector<const char*> results{"TxtInfome2", "TxtGolds2", "TxtSP",  "TxtTaxableIncome",
                                           "TxtRate",    "TxtDeduct", "TxtTax", "TxtIncomeAfterTax"};
    Compare("TFrmSalary", "salary", {"TxtTax", "TxtGolds"}, results,
            {{{"545", "1000", "0"}},
             {{"0", "", "0"}},
             {{"45", "0", "0"}}, // a bracket bound
             {{"6", "0", "1"}},
             {{"0.005", "0", "0"}},
             {{"", "0", "0"}},
             {{"abc", "0", "0"}},
             {{"-1", "0", "0"}},
             {{"545", "-1", "0"}},
             {{"545", "x", "0"}},
             {{"1e308", "0", "0"}}},
            "BtnAntiTax", "tax");
    Compare("TFrmSalary", "salary", {"TxtIncomeAfterTax", "TxtGolds"}, results,
            {{{"8455", "1000", "0"}},
             {{"3500", "", "0"}},
             {{"3500.01", "0", "0"}},
             {{"4955", "0", "0"}},
             {{"4800", "0", "1"}},
             {{"", "0", "0"}},
             {{"0", "0", "0"}},
             {{"abc", "0", "0"}},
             {{"8455", "-1", "0"}},
             {{"1e308", "0", "0"}}},
            "BtnAntiIncomeAfterTax", "after_tax");
}

TEST(BatchMatchesPage, YearAward)
{
    Compare("TFrmYearAward", "year-award", {"TxtYearAward", "TxtIncome", "TxtGolds"},
            {"TxtYA", "TxtTaxableIncome", "TxtSP", "TxtAverage", "TxtRate", "TxtDeduct", "TxtTax", "TxtIncomeAfterTax"},
            {{{"24000", "5000", "0", "0"}},
             {{"18000", "5000", "", "0"}},  // a bracket bound of the average
             {{"18001", "5000", "", "0"}},  // in the blind zone
             {{"24000", "2000", "0", "0"}}, // wages below the start point
             {{"24000", "4000", "0", "1"}}, // foreign start point
             {{"1.005", "", "", "0"}},
             {{"", "5000", "0", "0"}},
             {{"0", "5000", "0", "0"}},
             {{"abc", "5000", "0", "0"}},
             {{"24000", "-5", "0", "0"}},
             {{"24000", "5000", "-1", "0"}}});
}

// Good, boundary and bad amounts for the one-amount categories.
const std::vector<TCompareCase> OneAmount{{{"800"}},   {{"800.01"}}, {{"4000"}},  {{"4000.01"}},
                                          {{"25000"}}, {{"1.005"}},  {{"1e300"}}, {{""}},
                                          {{"abc"}},   {{"0"}},      {{"-3"}},    {{"99999999"}}};

TEST(BatchMatchesPage, OneAmountCategories)
{
    Compare("TFrmLicense", "royalty", {"TxtIncome"},
            {"TxtIncome2", "TxtDeductFee", "TxtTaxableIncome", "TxtRate", "TxtTax", "TxtIncomeAfterTax"}, OneAmount);
    Compare("TFrmTransfer", "transfer", {"TxtIncome"},
            {"TxtIncome2", "TxtTaxableIncome", "TxtRate", "TxtTax", "TxtIncomeAfterTax"}, OneAmount);
    Compare("TFrmPersonal", "business", {"TxtIncome"},
            {"TxtIncome2", "TxtTaxableIncome", "TxtDeduct", "TxtRate", "TxtTax", "TxtIncomeAfterTax"}, OneAmount);
    Compare("TFrmInterest", "interest", {"TxtIncome"},
            {"TxtIncome2", "TxtTaxableIncome", "TxtRate", "TxtTax", "TxtIncomeAfterTax"}, OneAmount);
    Compare("TFrmChance", "incidental", {"TxtIncome"},
            {"TxtIncome2", "TxtTaxableIncome", "TxtRate", "TxtTax", "TxtIncomeAfterTax"}, OneAmount);
}

TEST(BatchMatchesPage, Rent)
{
    Compare("TFrmRent", "rent", {"TxtIncome"},
            {"TxtIncome2", "TxtDeductFee", "TxtTaxableIncome", "TxtRate", "TxtTax", "TxtIncomeAfterTax"},
            {{{"3000", "0"}},
             {{"3000", "1"}},
             {{"800", "1"}},
             {{"4000.01", "1"}},
             {{"6000", "0"}},
             {{"", "1"}},
             {{"0", "0"}},
             {{"1e300", "0"}}});
}

TEST(BatchMatchesPage, Labour)
{
    const std::vector<const char*> results{"TxtInfome2", "TxtFeesCharged", "TxtTaxableIncome", "TxtRate",
                                           "TxtDeduct",  "TxtTax",         "TxtIncomeAfterTax"};
    Compare("TFrmLaoWu", "labour", {"TxtIncome"}, results,
            {{{"800"}}, // the fixed fee: untaxed, "0.00%"
             {{"800.01"}},
             {{"3999.99"}},
             {{"4000"}}, // the fee turns from 800 to a fifth
             {{"25000"}},
             {{"25000.01"}}, // taxable 20000: the first bound
             {{"62500"}},
             {{"62500.01"}}, // taxable 50000: the second bound
             {{"0.005"}},
             {{"1.005"}},
             {{"1e300"}},
             {{"1e308"}},
             {{""}},
             {{"abc"}},
             {{"0"}},
             {{"-3"}},
             {{"1e400"}}});
    Compare("TFrmLaoWu", "labour", {"TxtIncomeAfterTax"}, results,
            {{{"4200"}},
             {{"799.5"}},
             {{"800"}},
             {{"800.01"}},
             {{"3360"}},
             {{"3360.01"}}, // the after-tax amount of an income of 4000
             {{"21000"}},
             {{"49500"}},
             {{"49500.01"}}, // the bounds' after-tax amounts
             {{"1e308"}},
             {{"1.79769313486232E308"}}, // the last has no income
             {{""}},
             {{"abc"}},
             {{"0"}},
             {{"0.004"}},
             {{"-1"}}},
            "BtnAntiCalc", "after_tax");
}

TEST(BatchMatchesPage, Writing)
{
    const std::vector<const char*> results{"TxtIncome2", "TxtDeductFee", "TxtTaxableIncome",
                                           "TxtRate",    "TxtTax",       "TxtIncomeAfterTax"};
    Compare("TFrmWriting", "writing", {"TxtIncome"}, results, OneAmount);
    Compare("TFrmWriting", "writing", {"TxtIncome"}, results, {{{"0.005"}}, {{"1e308"}}, {{"1e400"}}});
    Compare("TFrmWriting", "writing", {"TxtTax"}, results,
            {{{"448"}},
             {{"447.99"}},
             {{"448.01"}},
             {{"0.01"}},
             {{"112"}},
             {{"1e300"}},
             {{"1e308"}}, // beyond any income's tax
             {{""}},
             {{"abc"}},
             {{"0"}},
             {{"-1"}}},
            "BtnAntiTax", "tax");
    Compare("TFrmWriting", "writing", {"TxtIncomeAfterTax"}, results,
            {{{"3552"}},
             {{"3552.01"}},
             {{"3551.99"}},
             {{"800"}},
             {{"800.01"}},
             {{"0.01"}},
             {{"1e300"}},
             {{"1e308"}},
             {{""}},
             {{"1.79769313486232E308"}},
             {{"abc"}},
             {{"0"}}},
            "BtnAntiIncomeAfterTax", "after_tax");
}

TEST(BatchMatchesPage, Others)
{
    const std::vector<const char*> results{"TxtIncome2", "TxtTaxableIncome", "TxtRate", "TxtTax", "TxtIncomeAfterTax"};
    Compare("TFrmOthers", "others", {"TxtIncome"}, results, OneAmount);
    // Refusals name the field, also for an amount that rounds to 0.
    Compare("TFrmOthers", "others", {"TxtIncome"}, results,
            {{{"0.004"}}, {{"0.005"}}, {{"1e308"}}, {{"1e400"}}, {{" "}}});
}

TEST(BatchMatchesPage, Contract)
{
    Compare("TFrmCompany", "contract", {"TxtIncome"},
            {"TxtIncome2", "TxtMonths", "TxtTaxableIncome", "TxtRate", "TxtDeduct", "TxtTax", "TxtIncomeAfterTax"},
            {{{"100000", "12"}},
             {{"100000", ""}},  // the list's first entry
             {{"42000", "12"}}, // just the months' expenses: untaxed
             {{"42000.01", "12"}},
             {{"18500", "1"}}, // taxable 15000: the first bound
             {{"18500.01", "1"}},
             {{"121000", "6"}}, // taxable 100000: the last bound
             {{"121000.01", "6"}},
             {{"1.005", "7"}},
             {{"1e300", "3"}},
             {{"1e308", "12"}},
             {{"", "3"}},
             {{"abc", "3"}},
             {{"0", "3"}},
             {{"-5", "3"}}},
            "BtnCalc", "", "CmbMonths");
    // Months the list does not hold; the income is read first.
    const TBatchCategory* batch = FindBatchCategory("contract");
    ASSERT_NE(batch, nullptr);
    for (const char* months : {"0", "13", "-1", "1.5", "x", "3个月"}) {
        std::vector<std::string> figures;
        const char* message = batch->Calc({"10000", months}, figures);
        EXPECT_STREQ(message, "数据无效，请重新输入。") << months;
    }
    std::vector<std::string> figures;
    EXPECT_STREQ(batch->Calc({"", "13"}, figures), "数据为空，请重新输入。");
    EXPECT_EQ(batch->Calc({"10000", " 07 "}, figures), nullptr);
    EXPECT_EQ(figures[1], "7个月");
}

TEST(BatchMatchesPage, SalaryOld)
{
    Compare(
        "TFrmSalaryOld", "salary-old", {"TxtIncome", "TxtGolds"},
        {"TxtInfome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtRate", "TxtDeduct", "TxtTax", "TxtIncomeAfterTax"},
        {{{"5000", "", "0"}},       {{"2000", "0", "0"}},    // at the start point
         {{"2000.01", "0", "0"}},   {{"2500", "0", "0"}},    // taxable 500: the first bound
         {{"2500.01", "0", "0"}},   {{"4800", "0", "1"}},    // the foreign start point
         {{"5300.01", "0", "1"}},   {{"102000", "0", "0"}},  // taxable 100000: the last bound
         {{"102000.01", "0", "0"}}, {{"3000", "2000", "0"}}, // contributions take it under the start point
         {{"1.005", "0.004", "0"}}, {{"1e300", "0", "1"}},   {{"1e308", "1e308", "0"}}, {{"", "0", "0"}},
         {{"abc", "0", "0"}},       {{"0", "0", "0"}},       {{"-1", "0", "0"}},        {{"5000", "-1", "0"}},
         {{"5000", "x", "0"}},      {{"1e400", "0", "0"}}});
}

// Pages with inputs other than edits and the two flags: apply puts a row on the page (lists,
// dates), shown gives the text of a result control that the batch column holds.
using TApplyRow = std::function<void(TPageDriver& page, const std::vector<const char*>& inputs)>;
using TShownText = std::function<std::string(const TPageDriver& page, const char* control)>;

// A field's message on its TxtMsg… label; a fault of no input (nothing set on the contribution
// page) in the setup hint.
std::string PageMessage(const TPageDriver& page)
{
    std::string message;
    for (const QObject* label : page.Root()->findChildren<QObject*>())
        if (label->objectName().startsWith("TxtMsg") || label->objectName() == "LblSetupHint") {
            const QString text = page.Text(label->objectName()).trimmed();
            if (!text.isEmpty()) message = text.toStdString();
        }
    return message;
}

void CompareRows(const char* pageClass, const char* category, const TApplyRow& apply,
                 const std::vector<const char*>& resultControls, const std::vector<TCompareCase>& cases,
                 const char* button = "BtnCalc", const TShownText& shown = nullptr)
{
    const TBatchCategory* batch = FindBatchCategory(category);
    ASSERT_NE(batch, nullptr);
    if (batch->Calculator->Start) batch->Calculator->Start();
    for (const TCompareCase& c : cases) {
        TPageDriver page;
        page.Open(pageClass);
        apply(page, c.Inputs);
        page.Click(button);
        const std::string pageMessage = PageMessage(page);

        std::vector<std::string_view> inputs(c.Inputs.begin(), c.Inputs.end());
        std::vector<std::string> figures;
        const char* message = batch->Calc(inputs, figures);
        std::string row = category;
        for (const char* input : c.Inputs) row += std::string(" ") + input;
        EXPECT_EQ(message ? std::string(message) : std::string(), pageMessage) << row;
        if (message || !pageMessage.empty()) continue;
        ASSERT_EQ(figures.size(), resultControls.size()) << row;
        for (std::size_t k = 0; k < resultControls.size(); ++k)
            EXPECT_EQ(figures[k], shown ? shown(page, resultControls[k]) : page.Text(resultControls[k]).toStdString())
                << row << " " << resultControls[k];
    }
}

TEST(BatchMatchesPage, AnnualSalary)
{
    Compare("TFrmAnnualSalary", "annual-salary", {"TxtAnnualSalary", "TxtMonthIncome", "TxtGolds", "TxtOtherAward"},
            {"TxtMonthTax", "TxtMonthIncomeAfterTax", "TxtLeftAnnualSalary", "TxtYearAward", "TxtYearAwardTax",
             "TxtYearAwardIncomeAfterTax"},
            {{{"120000", "8000", "", ""}},
             {{"120000", "10000", "0", "0"}},     // nothing left for the bonus
             {{"12000.96", "1000.08", "", ""}},   // twelve months use it up exactly
             {{"120000", "10000.01", "", ""}},    // a month above a twelfth: the message names it
             {{"100000", "9000", "", ""}},        // 8333.33 at most
             {{"60000", "3000", "500", "1000"}},  // months below the start point keep their whole amount
             {{"60000", "4000", "1000", "2000"}}, // contributions take the month below it
             {{"1.005", "", "", ""}},
             {{"", "8000", "", ""}},
             {{"0", "8000", "", ""}},
             {{"abc", "8000", "", ""}},
             {{"120000", "-1", "", ""}},
             {{"120000", "8000", "x", ""}},
             {{"120000", "8000", "", "-5"}},
             {{"1e308", "0", "", "1e308"}}}); // the bonus part overflows
}

TEST(BatchMatchesPage, Severance)
{
    // The years column picks the list item of that number; an empty one leaves the first.
    const TApplyRow apply = [](TPageDriver& page, const std::vector<const char*>& in) {
        page.Set("TxtIncome", in[0]);
        page.Set("TxtAverage", in[1]);
        page.Set("TxtGolds", in[2]);
        if (*in[3]) page.Select("CmbYears", QString(in[3]).toInt() - 1);
    };
    CompareRows("TFrmMakeUp", "severance", apply, {"TxtTax", "TxtIncomeAfterTax"},
                {{{"200000", "40000", "1000", "5"}},
                 {{"200000", "40000", "1000", ""}},
                 {{"200000", "40000", "1000", "12"}},
                 {{"120000", "40000", "1", "3"}},    // three average wages are free of tax
                 {{"120000.01", "40000", "1", "1"}}, // a cent above, less than the contributions
                 {{"140000", "40000", "1000", "4"}}, // 4000 a year after contributions: below the start point
                 {{"1.005", "1", "1", "2"}},
                 {{"1e308", "1", "1", "12"}},
                 {{"", "40000", "1000", "5"}},
                 {{"abc", "40000", "1000", "5"}},
                 {{"200000", "0", "1000", "5"}},
                 {{"200000", "40000", "0", "5"}}, // contributions must be above 0 here
                 {{"200000", "40000", "-1", "5"}}});
}

TEST(BatchMatchesPage, LateFee)
{
    // Dates are picked first, then a day count given is typed over the one they fill in.
    const TApplyRow apply = [](TPageDriver& page, const std::vector<const char*>& in) {
        page.Set("TxtTax", in[0]);
        for (const auto& [picker, text] : {std::pair{"dtpStart", in[1]}, {"dtpEnd", in[2]}})
            if (*text) {
                const QDate date = QDate::fromString(text, std::string(text).find('/') == std::string::npos
                                                               ? QStringLiteral("yyyy-M-d")
                                                               : QStringLiteral("yyyy/M/d"));
                page.Apply({"date", picker, date.toString(Qt::ISODate)});
            }
        if (*in[3]) page.Set("TxtDays", in[3]);
    };
    CompareRows("TFrmLateFee", "late-fee", apply, {"TxtTax2", "TxtDays2", "TxtRate", "TxtLateFee", "TxtTotal"},
                {{{"1000", "", "", "30"}},
                 {{"1000", "2024-01-01", "2024-03-01", ""}}, // across a leap day
                 {{"1000", "2024/1/1", "2024/3/1", ""}},
                 {{"1000", "2024-01-01", "2024-03-01", "10"}}, // the typed count wins
                 {{"1000", "2023-12-31", "2023-12-31", ""}},
                 {{"1000", "1752-09-14", "9999-12-31", ""}}, // the pickers' whole range
                 {{"3.6", "", "", "25"}},                    // a fee of 0.045 shows 0.05
                 {{"0", "", "", "5"}},
                 {{"1000", "", "", " 007 "}},
                 {{"1000", "2024-03-01", "2024-01-01", ""}}, // paid before the deadline
                 {{"", "", "", "30"}},
                 {{"abc", "", "", "30"}},
                 {{"-1", "", "", "30"}},
                 {{"1000", "", "", "-1"}},
                 {{"1000", "", "", "1.5"}},
                 {{"1000", "", "", "abc"}},
                 {{"1000", "", "", "2147483648"}},
                 {{"1e308", "", "", "2147483647"}}}); // the fee overflows
}

class BatchMatchesPageWithSettings : public GoldsTest
{
};

TEST_F(BatchMatchesPageWithSettings, Contributions)
{
    // The amount labels show " % = " and the amount; the batch column holds the amount.
    const TShownText amount = [](const TPageDriver& page, const char* control) {
        const std::string text = page.Text(control).toStdString();
        return std::string(control).starts_with("Lbl") ? text.substr(std::string(" % = ").size()) : text;
    };
    const TApplyRow apply = [](TPageDriver& page, const std::vector<const char*>& in) { page.Set("TxtIncome", in[0]); };
    const std::vector<const char*> results{"LblPPension", "LblPMedical", "LblPLostJob", "LblPFund",     "LblUPension",
                                           "LblUMedical", "LblULostJob", "LblInjury",   "LblGiveBirth", "LblUFund",
                                           "TxtSBasic",   "TxtPBasic",   "TxtPTotal",   "TxtUTotal"};
    const std::vector<TCompareCase> incomes{{{"5000"}},    {{"1000"}},  {{"1500"}},  {{"1869"}},  {{"9339"}},
                                            {{"9339.01"}}, {{"30000"}}, {{"1.005"}}, {{"1e300"}}, {{""}},
                                            {{"abc"}},     {{"0"}},     {{"-1"}}};
    // Housing fund base 1500 to 20000, social insurance base 1869 to 9339.
    Save({1500, 20000, 1869, 9339, 12, 2, 8, 0.5, 12, 10, 20, 1.5, 0.5, 0.8});
    CompareRows("TFrmFiveGolds", "contributions", apply, results, incomes, "BtnCalc", amount);
    // A lower limit above the upper one; rates with many digits.
    Save({5000, 1000, 8000, 3000, 7.25, 0.333, 8.125, 0.2, 12, 9.9, 19.5, 0.7, 0.45, 0.85});
    CompareRows("TFrmFiveGolds", "contributions", apply, results, incomes, "BtnCalc", amount);
    // Settings so large that an amount or a total overflows.
    Save({0, 1e308, 0, DBL_MAX, 0, 1e308, -1e308, 0, 100, 0, 0, 0, 0, 0});
    CompareRows("TFrmFiveGolds", "contributions", apply, results, {{{"1e308"}}, {{"5000"}}}, "BtnCalc", amount);
    // Nothing set: every row refused alike, a good income or not.
    Save(TGoldsSetupInfo{});
    CompareRows("TFrmFiveGolds", "contributions", apply, results, incomes, "BtnCalc", amount);
}

TEST(BatchMatchesPage, Capitals)
{
    Compare("TFrmMoney", "capitals", {"TxtLowercase"}, {"TxtLowercase", "TxtCapital"},
            {{{"1234.56"}},
             {{"100.10"}},
             {{"1000000001"}},
             {{"0"}}, // no capitals for nothing
             {{"0.004"}},
             {{"1.005"}},
             {{" 1e3 "}},
             {{"9.99999e12"}}, // the field takes ten characters: large amounts come with an exponent
             {{"1e13"}},       // beyond the capitals' positions
             {{""}},
             {{"abc"}},
             {{"-1"}},
             {{"1e308"}}},
            "BtnConvert");
}

} // namespace
