// Every calculator page runs a calculator and shows what it returns: each amount a calculation
// starts from has a control, each result a control of its own, and every calculator has a page.
#include <gtest/gtest.h>

#include <QWidget>
#include <set>
#include <string>

#include "calculators/UCalculators.h"
#include "driver/UPageDriver.h"
#include "pages/UCalcForm.h"
#include "pages/UPageRegistry.h"

namespace {

// Pages that calculate nothing of their own: the main window, the About box, the settings dialog.
const std::set<QString> NotCalculators{"TFrmMain", "TFrmAbout", "TFrmGoldsSetup"};

TEST(CalculatorPages, EveryPageShowsEveryResultOfItsCalculator)
{
    std::set<std::string> shown;
    for (const TFormEntry* entry : RegisteredForms()) {
        if (NotCalculators.contains(entry->ClassName)) continue;
        TPageDriver driver;
        driver.Open(entry->ClassName);
        const std::vector<const TCalcForm*> forms = TCalcForm::Of(driver.Root());
        ASSERT_FALSE(forms.empty()) << entry->ClassName.toStdString() << " runs no calculator";
        for (const TCalcForm* form : forms) {
            const TCalculator& calculator = form->Calculator();
            const std::string page = entry->ClassName.toStdString() + " (" + calculator.Name + ")";
            shown.insert(calculator.Name);
            std::set<std::size_t> inputs, outputs;
            std::set<const QWidget*> controls;
            for (const TInputControl& input : form->InputControls()) {
                inputs.insert(input.Input);
                ASSERT_NE(input.Control, nullptr) << page;
            }
            // Other inputs may come from elsewhere on the page: the late fee's dates fill in its days.
            for (const TCalcEntry& calculation : calculator.Entries)
                EXPECT_TRUE(inputs.contains(calculation.Reads.front()))
                    << page << ": no control for " << calculator.Inputs[calculation.Reads.front()].Key;
            for (const TOutputControl& output : form->OutputControls()) {
                EXPECT_TRUE(outputs.insert(output.Output).second) << page << ": result shown twice";
                EXPECT_TRUE(controls.insert(output.Control).second)
                    << page << ": " << output.Control->objectName().toStdString() << " shows two results";
            }
            for (const std::size_t output : form->OutputsShownByPage())
                EXPECT_TRUE(outputs.insert(output).second) << page << ": result shown twice";
            for (std::size_t k = 0; k < calculator.Outputs.size(); ++k)
                EXPECT_TRUE(outputs.contains(k)) << page << ": " << calculator.Outputs[k].Key << " is not shown";
        }
    }
    for (const TCalculator* calculator : Calculators())
        EXPECT_TRUE(shown.contains(calculator->Name)) << calculator->Name << " has no page";
}

} // namespace
