// UCalcForm: a page's controls in and out of its calculator.
#include "pages/UCalcForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QVariant>
#include <string>

namespace {

// Object name of the child QObject that the constructor puts on a page. Of finds the page's forms
// by this name, and each such object carries a pointer to its form in its "form" property.
const QString MarkerName = QStringLiteral("qt_calcForm");

// Scrolls every area that holds the control, innermost first, until the control is in view: a
// page's own scrolled panel, then the main window's page area.
void ScrollIntoView(QWidget* control)
{
    // A null control or one hidden within its window is skipped. Run passes Message here, which
    // may be null.
    if (!control || !control->isVisibleTo(control->window())) return;
    // The walk starts at the nearest parent, so inner scroll areas are adjusted before outer ones.
    // Only areas whose content widget contains the control are moved.
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent);
            area && area->widget() && area->widget()->isAncestorOf(control)) {
            // The whole control: ensureWidgetVisible would show an edit's text cursor only.
            const QRect shown(control->mapTo(area->widget(), QPoint()), control->size());
            // Margins of half the size plus one around the centre cover the whole rectangle.
            // Example: a 100×20 control centred at (250, 40) asks for x 199–301 and y 29–51.
            area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 1, shown.height() / 2 + 1);
        }
}

} // namespace

#include "calculators/UTaxYear.h"
#include "common/UPage.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "pages/UPageTools.h"
#include "pages/UStepsPanel.h"

TCalcForm::TCalcForm(const TCalculator& calculator, std::vector<TInputControl> inputs,
                     std::initializer_list<TOutputControl> outputs)
    : Calc(calculator), Inputs(std::move(inputs)), Outputs(outputs)
{
    // InitialTexts keeps the same order as Outputs, so ClearResults can restore each output by
    // index. A label gives its text; any other control gives its InputText.
    for (const TOutputControl& output : Outputs) {
        const auto* label = qobject_cast<const QLabel*>(output.Control);
        InitialTexts.push_back(label ? label->text() : InputText(output.Control));
    }
    // If several inputs are tax-year lists, the last one wins.
    for (const TInputControl& input : Inputs)
        if (IsTaxYearInput(Calc.Inputs[input.Input]) && qobject_cast<QComboBox*>(input.Control)) YearList = &input;
    // The page holds a marker that leads back here, found by name as the key bindings are.
    QWidget* page = Inputs.empty() ? nullptr : Inputs.front().Control;
    // Climbs from the first input's control to the nearest TPage or QDialog. If there is neither,
    // it stops at the topmost ancestor.
    while (page && !qobject_cast<TPage*>(page) && !qobject_cast<QDialog*>(page) && page->parentWidget())
        page = page->parentWidget();
    Page = page;
    if (page) {
        // The page owns the marker as its Qt parent. The marker holds the form only as an untyped
        // pointer.
        auto* marker = new QObject(page);
        marker->setObjectName(MarkerName);
        marker->setProperty("form", QVariant::fromValue(static_cast<void*>(this)));
        // Only a TPage gets a steps panel and page tools. In a dialog, Steps stays null.
        if (auto* calculatorPage = qobject_cast<TPage*>(page)) {
            Steps = TStepsPanel::Of(page);
            AttachPageTools(calculatorPage);
        }
    }
    if (!YearList) return;
    // The items are the calculator's, so the page and the command line offer the same years.
    auto* years = static_cast<QComboBox*>(YearList->Control);
    const TCalcInput& input = Calc.Inputs[YearList->Input];
    // The list is cleared and refilled from the calculator's items. Its visible count is set to
    // the number of items, so the whole list drops down at once.
    years->clear();
    for (const char* item : input.Items) years->addItem(QString::fromUtf8(item));
    years->setMaxVisibleItems(static_cast<int>(input.Items.size()));
    years->setCurrentIndex(static_cast<int>(input.DefaultItem()));
    // This is called directly because the connection below is made after setCurrentIndex. The
    // first year is therefore followed without clearing results or calling YearChanged.
    FollowYear();
    // On each later change the inputs follow the year first, then the results are cleared. The
    // page's handler runs last and sees the cleared state.
    QObject::connect(years, &QComboBox::currentIndexChanged, years, [this] {
        FollowYear();
        ClearResults();
        if (YearChanged) YearChanged();
    });
}

// QString::toInt gives 0 when the list's text is not an integer, as it does when there is no list.
int TCalcForm::TaxYear() const { return YearList ? InputText(YearList->Control).toInt() : 0; }

void TCalcForm::FollowYear()
{
    const int year = TaxYear();
    for (const TInputControl& input : Inputs) {
        const TDatedRule* rule = Calc.Inputs[input.Input].Applies;
        // Inputs without a dated rule stay enabled whatever the year.
        if (!rule) continue;
        const bool applies = AppliesIn(*rule, year);
        if (!applies) {
            // Emptied as a reset leaves it, so that nothing the year does not have is calculated.
            if (auto* edit = qobject_cast<QLineEdit*>(input.Control))
                edit->clear();
            else if (auto* list = qobject_cast<QComboBox*>(input.Control))
                list->setCurrentIndex(0);
            else if (auto* box = qobject_cast<QAbstractButton*>(input.Control); box && !input.Radios)
                box->setChecked(false);
            if (input.Message) input.Message->clear();
        }
        // Enabling also happens when a year has the input again, but what was emptied is not
        // restored.
        input.Control->setEnabled(applies);
    }
}

void TCalcForm::ClearResults()
{
    // A run of another year is no longer on the page: nothing to copy, print or chart.
    Last = {};
    if (Page) ClearMessages(Page);
    for (std::size_t k = 0; k < Outputs.size(); ++k) {
        if (auto* label = qobject_cast<QLabel*>(Outputs[k].Control))
            label->setText(InitialTexts[k]);
        else if (auto* edit = qobject_cast<QLineEdit*>(Outputs[k].Control))
            edit->setText(InitialTexts[k]);
    }
    // An empty list of steps empties the panel.
    if (Steps) Steps->Show({});
}

std::vector<const TCalcForm*> TCalcForm::Of(const QWidget* page)
{
    std::vector<const TCalcForm*> forms;
    // Only direct children are searched, so the forms of a page nested inside are not returned.
    // Each form on the page has its own marker.
    for (const QObject* marker : page->findChildren<QObject*>(MarkerName, Qt::FindDirectChildrenOnly))
        forms.push_back(static_cast<const TCalcForm*>(marker->property("form").value<void*>()));
    return forms;
}

QString TCalcForm::InputText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    // Check boxes and radio buttons give "1" or "0". A control of any type not listed gives an
    // empty string.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    if (const auto* picker = qobject_cast<const QDateEdit*>(control))
        return picker->date().toString(QStringLiteral("yyyy-MM-dd"));
    return {};
}

QString TCalcForm::InputText(const TInputControl& input)
{
    // For a radio group, the checked button's caption is used, or an empty string when none is
    // checked. This takes precedence over a grid cell or the control itself.
    if (input.Radios) {
        const QAbstractButton* checked = input.Radios->checkedButton();
        return checked ? checked->text() : QString();
    }
    if (const auto* grid = qobject_cast<const QTableWidget*>(input.Control); grid && input.Row >= 0) {
        const QTableWidgetItem* item = grid->item(input.Row, input.Column);
        return item ? item->text() : QString();
    }
    return InputText(input.Control);
}

std::string TCalcForm::SourceText(const TInputControl& input) const
{
    const QString shown = InputText(input);
    const char* context = Page ? Page->metaObject()->className() : "";
    // Each item is compared with its translation in the page class's context and with Tr's. A
    // match returns the untranslated item; otherwise the shown text is returned as UTF-8.
    for (const char* item : Calc.Inputs[input.Input].Items)
        if (shown == QCoreApplication::translate(context, item) || shown == QString::fromUtf8(Tr(item))) return item;
    return shown.toStdString();
}

std::vector<std::string> TCalcForm::ReadTexts() const
{
    std::vector<std::string> texts(Calc.Inputs.size());
    // The result has one entry per calculator input. An input with no control stays empty, and
    // when two controls share an input the later one wins.
    for (const TInputControl& input : Inputs) texts[input.Input] = SourceText(input);
    return texts;
}

const TCalcResult& TCalcForm::Run(std::size_t entry)
{
    const std::vector<std::string> texts = ReadTexts();
    // The views point into texts, which lives until Run returns.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    Calc.Run(entry, views, Result);

    for (const TInputControl& input : Inputs) {
        // Write-backs are shown even when the run is refused, in general form or as money, as the
        // input asks.
        const std::optional<double>& value = Result.WriteBack[input.Input];
        if (!value) continue;
        const QString text = QString::fromStdString(Calc.Inputs[input.Input].WriteBackGeneral ? FormatGeneral(*value)
                                                                                              : FormatMoney(*value));
        if (auto* edit = qobject_cast<QLineEdit*>(input.Control))
            edit->setText(text);
        else if (auto* grid = qobject_cast<QTableWidget*>(input.Control); grid && input.Row >= 0)
            if (QTableWidgetItem* item = grid->item(input.Row, input.Column); item && item->text() != text)
                item->setText(text);
    }
    if (Result.Refused()) {
        // Only the first control bound to the faulty input shows the message, because of the
        // break.
        for (const TInputControl& input : Inputs)
            if (static_cast<int>(input.Input) == Result.MessageAt) {
                const QString message = QString::fromStdString(Result.Message);
                auto* grid = qobject_cast<QTableWidget*>(input.Control);
                // An edit with a message label goes through StopAt, which also receives
                // SelectOnStop.
                if (auto* edit = qobject_cast<QLineEdit*>(input.Control); edit && input.Message)
                    StopAt(edit, input.Message, message, Result.SelectOnStop);
                else if (grid && input.Row >= 0) {
                    // The cell at fault becomes the current one, in view, with the grid focused.
                    if (input.Message) input.Message->setText(message);
                    grid->setFocus();
                    grid->setCurrentCell(input.Row, input.Column);
                    if (const QTableWidgetItem* item = grid->item(input.Row, input.Column)) grid->scrollToItem(item);
                } else {
                    if (input.Message) input.Message->setText(message);
                    input.Control->setFocus();
                }
                // The field at fault and its message in view, the field first when both do not fit.
                ScrollIntoView(input.Message);
                ScrollIntoView(input.Control);
                break;
            }
        // A refused run leaves the outputs, the steps, Last and the handlers untouched.
        return Result;
    }
    for (const TOutputControl& output : Outputs) {
        // Each result text passes through Tr before it is shown.
        const QString text = QString::fromUtf8(Tr(std::string_view(Result.Values[output.Output])));
        if (auto* label = qobject_cast<QLabel*>(output.Control))
            label->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(output.Control))
            edit->setText(text);
    }
    if (Steps) Steps->Show(Result.Steps);
    // The results in view: the lowest, then the highest, so a block taller than the view shows its top.
    QWidget* highest = nullptr;
    QWidget* lowest = nullptr;
    // Tops are measured in window coordinates, so outputs in different scroll areas compare. If no
    // output is visible, both stay null and nothing scrolls.
    const auto top = [](const QWidget* control) { return control->mapTo(control->window(), QPoint()).y(); };
    for (const TOutputControl& output : Outputs) {
        if (!output.Control->isVisibleTo(output.Control->window())) continue;
        if (!highest || top(output.Control) < top(highest)) highest = output.Control;
        if (!lowest || top(output.Control) > top(lowest)) lowest = output.Control;
    }
    ScrollIntoView(lowest);
    ScrollIntoView(highest);
    // There is no break, so if several controls share the input, the last one keeps the focus.
    for (const TInputControl& input : Inputs)
        if (static_cast<int>(input.Input) == Result.FocusAt) {
            input.Control->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(input.Control)) edit->selectAll();
        }
    // The counter is shared by every form, so Order ranks runs across all forms. The first run
    // gets 1.
    static unsigned long long runs = 0;
    // The texts are read again after the write-backs, so they hold the written-back values.
    Last = {entry, Result, ReadTexts(), ++runs};
    // The handlers run after Last is set, so they see this run.
    for (const auto& handler : RunHandlers) handler();
    return Result;
}
