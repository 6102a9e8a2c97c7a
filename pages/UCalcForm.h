// UCalcForm: carries texts between a page's controls and its calculator: reads the inputs' texts,
// runs the calculator, then shows what it returned: write-backs, the first fault's message and
// focus, or the results by key. A page that names a list for the tax year (TaxYearInput) gets it
// filled, opened on the default year, and followed: inputs the year does not have are emptied and
// disabled, and the results are cleared as a reset would.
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
class TStepsPanel;

struct TInputControl
{
    std::size_t Input;
    QWidget* Control;          // an edit, a check box or radio button, a list, a date picker, a grid
    QLabel* Message = nullptr; // where a fault of this input is shown
    // A group of radio buttons gives the checked one's caption, Control being one of them.
    QButtonGroup* Radios = nullptr;
    // A grid's cell (Control a QTableWidget): its text is the input, a fault selects it.
    int Row = -1;
    int Column = -1;
};

struct TOutputControl
{
    std::size_t Output;
    QWidget* Control; // a label or an edit
};

class TCalcForm
{
public:
    TCalcForm(const TCalculator& calculator, std::vector<TInputControl> inputs,
              std::initializer_list<TOutputControl> outputs);

    // Reads every input, runs the entry and shows its result; the result is returned for what a
    // page shows besides (a box, a grid).
    const TCalcResult& Run(std::size_t entry);
    // The text a control gives its input: an edit's text, "1"/"0" for a check box or radio
    // button, a list's current item, a date as YYYY-MM-DD.
    static QString InputText(const QWidget* control);
    static QString InputText(const TInputControl& input);

    // What the page clears or shows besides, after the form has followed a change of the tax year
    // (a grid of results, a note on the year's standards).
    void OnYearChanged(std::function<void()> handler) { YearChanged = std::move(handler); }
    // The tax year chosen; 0 when the page has no list of years.
    int TaxYear() const;

    // Results the page shows itself, in its own words (a box, an amount with its rate).
    void ShownByPage(std::initializer_list<std::size_t> outputs) { PageOutputs.assign(outputs); }
    const std::vector<std::size_t>& OutputsShownByPage() const { return PageOutputs; }

    // The forms of a page, for checks over every page of the program.
    static std::vector<const TCalcForm*> Of(const QWidget* page);
    const TCalculator& Calculator() const { return Calc; }
    const std::vector<TInputControl>& InputControls() const { return Inputs; }
    const std::vector<TOutputControl>& OutputControls() const { return Outputs; }

    // The last run that was not refused, for the tools that copy, print or chart what the page
    // shows: its entry, its result, the inputs' texts after it as the calculator reads them (choices
    // as their Chinese source), and its place among the runs of every form (0: none yet).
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
    // What the calculator reads from a control: a list's item or a radio button's caption as its
    // Chinese source, which the calculator compares with its items, whatever the language shown.
    std::string SourceText(const TInputControl& input) const;
    // Every input's text as the calculator reads it (choices as their Chinese source).
    std::vector<std::string> ReadTexts() const;
    // Enables the inputs the chosen year has, empties and disables the others.
    void FollowYear();
    // Every result control back to what it showed when the page was made, its messages cleared.
    void ClearResults();

    const TCalculator& Calc;
    std::vector<TInputControl> Inputs;
    std::vector<TOutputControl> Outputs;
    std::vector<std::size_t> PageOutputs;
    TCalcResult Result;
    QWidget* Page = nullptr;
    const TInputControl* YearList = nullptr;
    std::vector<QString> InitialTexts; // per output control
    std::function<void()> YearChanged;
    // Where a calculator page shows the working; none in a dialog.
    TStepsPanel* Steps = nullptr;
    TLastRun Last;
    mutable std::vector<std::function<void()>> RunHandlers;
};

// The form a page keeps: make_unique cannot take the braced lists of its controls, this can.
inline std::unique_ptr<TCalcForm> MakeCalcForm(const TCalculator& calculator,
                                               std::initializer_list<TInputControl> inputs,
                                               std::initializer_list<TOutputControl> outputs)
{
    return std::make_unique<TCalcForm>(calculator, std::vector<TInputControl>(inputs), outputs);
}

// The same for inputs made in a loop (a grid's cells).
inline std::unique_ptr<TCalcForm> MakeCalcForm(const TCalculator& calculator, std::vector<TInputControl> inputs,
                                               std::initializer_list<TOutputControl> outputs)
{
    return std::make_unique<TCalcForm>(calculator, std::move(inputs), outputs);
}
