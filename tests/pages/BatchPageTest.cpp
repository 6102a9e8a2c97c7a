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
// batch entry whose first input is firstInput (the forward one when empty).
void Compare(const char* pageClass, const char* category, const std::vector<const char*>& edits,
             const std::vector<const char*>& resultControls, const std::vector<TCompareCase>& cases,
             const char* button = "BtnCalc", const char* firstInput = "")
{
    const TBatchCategory* batch = *firstInput ? FindBatchCategory(category, firstInput) : FindBatchCategory(category);
    ASSERT_NE(batch, nullptr);
    for (const TCompareCase& c : cases) {
        TPageDriver page;
        page.Open(pageClass);
        for (std::size_t k = 0; k < edits.size(); ++k) page.Set(edits[k], QString::fromUtf8(c.Inputs[k]));
        // The last input of salary and bonus rows is the nationality, of rental rows the dwelling.
        const std::string flag = c.Inputs.size() > edits.size() ? c.Inputs.back() : "";
        if (flag == "1") page.Check(std::string(category) == "rent" ? "chbIsHousing" : "RBtnForeign");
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

} // namespace
