// UCalcForm: carries texts between a page's controls and its calculator: reads the inputs' texts,
// runs the calculator, then shows what it returned: write-backs, the first fault's message and
// focus, or the results by key.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calculators/UCalculator.h"

class QLabel;
class QWidget;
class QButtonGroup;

struct TInputControl
{
    std::size_t Input;
    QWidget* Control;          // an edit, a check box or radio button, a list, a date picker
    QLabel* Message = nullptr; // where a fault of this input is shown
    // A group of radio buttons gives the checked one's caption, Control being one of them.
    QButtonGroup* Radios = nullptr;
};

struct TOutputControl
{
    std::size_t Output;
    QWidget* Control; // a label or an edit
};

class TCalcForm
{
public:
    TCalcForm(const TCalculator& calculator, std::initializer_list<TInputControl> inputs,
              std::initializer_list<TOutputControl> outputs);

    // Reads every input, runs the entry and shows its result; the result is returned for what a
    // page shows besides (a box, a grid).
    const TCalcResult& Run(std::size_t entry);
    // The text a control gives its input: an edit's text, "1"/"0" for a check box or radio
    // button, a list's current item, a date as YYYY-MM-DD.
    static QString InputText(const QWidget* control);

    // Results the page shows itself, in its own words (a box, an amount with its rate).
    void ShownByPage(std::initializer_list<std::size_t> outputs) { PageOutputs.assign(outputs); }
    const std::vector<std::size_t>& OutputsShownByPage() const { return PageOutputs; }

    // The forms of a page, for checks over every page of the program.
    static std::vector<const TCalcForm*> Of(const QWidget* page);
    const TCalculator& Calculator() const { return Calc; }
    const std::vector<TInputControl>& InputControls() const { return Inputs; }
    const std::vector<TOutputControl>& OutputControls() const { return Outputs; }

    // The last run that was not refused, for the tools that copy, print or chart what the page
    // shows: its entry, its result, the inputs' texts as shown after it, and its place among the
    // runs of every form (0: none yet).
    struct TLastRun
    {
        std::size_t Entry = 0;
        TCalcResult Result;
        std::vector<std::string> Texts;
        unsigned long long Order = 0;
    };
    const TLastRun& LastRun() const { return Last; }
    // Called after each run that was not refused. Const: watching a form's runs changes nothing
    // of what it reads or shows, and the forms of a page are found as const.
    void OnRun(std::function<void()> handler) const { RunHandlers.push_back(std::move(handler)); }

private:
    std::vector<std::string> ReadTexts() const;

    const TCalculator& Calc;
    std::vector<TInputControl> Inputs;
    std::vector<TOutputControl> Outputs;
    std::vector<std::size_t> PageOutputs;
    TCalcResult Result;
    TLastRun Last;
    mutable std::vector<std::function<void()>> RunHandlers;
};

// The form a page keeps: make_unique cannot take the braced lists of its controls, this can.
inline std::unique_ptr<TCalcForm> MakeCalcForm(const TCalculator& calculator,
                                               std::initializer_list<TInputControl> inputs,
                                               std::initializer_list<TOutputControl> outputs)
{
    return std::make_unique<TCalcForm>(calculator, inputs, outputs);
}
