// The batch and the page give the same texts for the same inputs: figures, and the message of
// the first faulty field.
#include <QWidget>
#include <vector>

#include "PageFixture.h"
#include "cli/UBatch.h"

namespace {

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
    Compare("TFrmSalary", "salary", {"TxtIncome", "TxtGolds"},
            {"TxtInfome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtRate", "TxtDeduct", "TxtTax",
             "TxtIncomeAfterTax"},
            {{{"10000", "1000", "0"}},
             {{"3500", "", "0"}},       // at the start point
             {{"3500.01", "0", "0"}},
             {{"5000", "0", "0"}},      // a bracket bound: 1500 taxable
             {{"4800", "0", "1"}},      // foreign start point
             {{"1.005", "0", "0"}},     // rounds up through "0.00"
             {{" 2e4 ", "0.004", "0"}}, // blanks, exponent, golds rounding to 0
             {{"100000000", "0", "0"}},
             {{"2000", "3000", "0"}},   // contributions above the income
             {{"", "0", "0"}},          // empty
             {{"abc", "0", "0"}},       // not a number
             {{"0", "0", "0"}},         // not above zero
             {{"-1", "0", "0"}},
             {{"10000", "-1", "0"}},    // golds below zero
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
             {{"45", "0", "0"}},  // a bracket bound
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
            {"TxtYA", "TxtTaxableIncome", "TxtSP", "TxtAverage", "TxtRate", "TxtDeduct", "TxtTax",
             "TxtIncomeAfterTax"},
            {{{"24000", "5000", "0", "0"}},
             {{"18000", "5000", "", "0"}},   // a bracket bound of the average
             {{"18001", "5000", "", "0"}},   // in the blind zone
             {{"24000", "2000", "0", "0"}},  // wages below the start point
             {{"24000", "4000", "0", "1"}},  // foreign start point
             {{"1.005", "", "", "0"}},
             {{"", "5000", "0", "0"}},
             {{"0", "5000", "0", "0"}},
             {{"abc", "5000", "0", "0"}},
             {{"24000", "-5", "0", "0"}},
             {{"24000", "5000", "-1", "0"}}});
}

// Good, boundary and bad amounts for the one-amount categories.
const std::vector<TCompareCase> OneAmount{{{"800"}},    {{"800.01"}},    {{"4000"}},  {{"4000.01"}}, {{"25000"}},
                                          {{"1.005"}},  {{"1e300"}},     {{""}},      {{"abc"}},     {{"0"}},
                                          {{"-3"}},     {{"99999999"}}};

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
            {{{"3000", "0"}}, {{"3000", "1"}}, {{"800", "1"}}, {{"4000.01", "1"}}, {{"6000", "0"}}, {{"", "1"}},
             {{"0", "0"}}, {{"1e300", "0"}}});
}

TEST(BatchMatchesPage, Labour)
{
    const std::vector<const char*> results{"TxtInfome2", "TxtFeesCharged", "TxtTaxableIncome", "TxtRate",
                                           "TxtDeduct",  "TxtTax",         "TxtIncomeAfterTax"};
    Compare("TFrmLaoWu", "labour", {"TxtIncome"}, results,
            {{{"800"}},      // the fixed fee: untaxed, "0.00%"
             {{"800.01"}},   {{"3999.99"}}, {{"4000"}},    // the fee turns from 800 to a fifth
             {{"25000"}},    {{"25000.01"}},               // taxable 20000: the first bound
             {{"62500"}},    {{"62500.01"}},               // taxable 50000: the second bound
             {{"0.005"}},    {{"1.005"}},   {{"1e300"}},   {{"1e308"}},
             {{""}},         {{"abc"}},     {{"0"}},       {{"-3"}},  {{"1e400"}}});
    Compare("TFrmLaoWu", "labour", {"TxtIncomeAfterTax"}, results,
            {{{"4200"}},    {{"799.5"}},   {{"800"}},     {{"800.01"}},
             {{"3360"}},    {{"3360.01"}},                 // the after-tax amount of an income of 4000
             {{"21000"}},   {{"49500"}},   {{"49500.01"}}, // the bounds' after-tax amounts
             {{"1e308"}},   {{"1.79769313486232E308"}},    // the last has no income
             {{""}},        {{"abc"}},     {{"0"}},       {{"0.004"}}, {{"-1"}}},
            "BtnAntiCalc", "after_tax");
}

TEST(BatchMatchesPage, Writing)
{
    const std::vector<const char*> results{"TxtIncome2", "TxtDeductFee", "TxtTaxableIncome",
                                           "TxtRate",    "TxtTax",       "TxtIncomeAfterTax"};
    Compare("TFrmWriting", "writing", {"TxtIncome"}, results, OneAmount);
    Compare("TFrmWriting", "writing", {"TxtIncome"}, results, {{{"0.005"}}, {{"1e308"}}, {{"1e400"}}});
    Compare("TFrmWriting", "writing", {"TxtTax"}, results,
            {{{"448"}},  {{"447.99"}}, {{"448.01"}}, {{"0.01"}}, {{"112"}}, {{"1e300"}},
             {{"1e308"}}, // beyond any income's tax
             {{""}},     {{"abc"}},    {{"0"}},      {{"-1"}}},
            "BtnAntiTax", "tax");
    Compare("TFrmWriting", "writing", {"TxtIncomeAfterTax"}, results,
            {{{"3552"}},  {{"3552.01"}}, {{"3551.99"}}, {{"800"}},                  {{"800.01"}}, {{"0.01"}},
             {{"1e300"}}, {{"1e308"}},   {{""}},        {{"1.79769313486232E308"}}, {{"abc"}},    {{"0"}}},
            "BtnAntiIncomeAfterTax", "after_tax");
}

TEST(BatchMatchesPage, Others)
{
    const std::vector<const char*> results{"TxtIncome2", "TxtTaxableIncome", "TxtRate", "TxtTax",
                                           "TxtIncomeAfterTax"};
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
             {{"100000", ""}},       // the list's first entry
             {{"42000", "12"}},      // just the months' expenses: untaxed
             {{"42000.01", "12"}},
             {{"18500", "1"}},       // taxable 15000: the first bound
             {{"18500.01", "1"}},
             {{"121000", "6"}},      // taxable 100000: the last bound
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
    Compare("TFrmSalaryOld", "salary-old", {"TxtIncome", "TxtGolds"},
            {"TxtInfome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtRate", "TxtDeduct", "TxtTax",
             "TxtIncomeAfterTax"},
            {{{"5000", "", "0"}},
             {{"2000", "0", "0"}},        // at the start point
             {{"2000.01", "0", "0"}},
             {{"2500", "0", "0"}},        // taxable 500: the first bound
             {{"2500.01", "0", "0"}},
             {{"4800", "0", "1"}},        // the foreign start point
             {{"5300.01", "0", "1"}},
             {{"102000", "0", "0"}},      // taxable 100000: the last bound
             {{"102000.01", "0", "0"}},
             {{"3000", "2000", "0"}},     // contributions take it under the start point
             {{"1.005", "0.004", "0"}},
             {{"1e300", "0", "1"}},
             {{"1e308", "1e308", "0"}},
             {{"", "0", "0"}},
             {{"abc", "0", "0"}},
             {{"0", "0", "0"}},
             {{"-1", "0", "0"}},
             {{"5000", "-1", "0"}},
             {{"5000", "x", "0"}},
             {{"1e400", "0", "0"}}});
}

} // namespace
