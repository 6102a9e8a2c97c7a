// UCalcForm: a page's controls in and out of its calculator.
#include "pages/UCalcForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVariant>
#include <string>

namespace {

const QString MarkerName = QStringLiteral("qt_calcForm");

// Scrolls every area that holds the control, innermost first, until the control is in view: a
// page's own scrolled panel, then the main window's page area.
void ScrollIntoView(QWidget* control)
{
    if (!control || !control->isVisibleTo(control->window())) return;
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent);
            area && area->widget() && area->widget()->isAncestorOf(control)) {
            // The whole control: ensureWidgetVisible would show an edit's text cursor only.
            const QRect shown(control->mapTo(area->widget(), QPoint()), control->size());
            area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 1, shown.height() / 2 + 1);
        }
}

} // namespace

#include "common/UPage.h"
#include "core/UNumberText.h"
#include "pages/UPageTools.h"

TCalcForm::TCalcForm(const TCalculator& calculator, std::initializer_list<TInputControl> inputs,
                     std::initializer_list<TOutputControl> outputs)
    : Calc(calculator), Inputs(inputs), Outputs(outputs)
{
    // The page holds a marker that leads back here, found by name as the key bindings are.
    QWidget* page = Inputs.empty() ? nullptr : Inputs.front().Control;
    while (page && !qobject_cast<TPage*>(page) && !qobject_cast<QDialog*>(page) && page->parentWidget())
        page = page->parentWidget();
    if (!page) return;
    auto* marker = new QObject(page);
    marker->setObjectName(MarkerName);
    marker->setProperty("form", QVariant::fromValue(static_cast<void*>(this)));
    if (auto* calculatorPage = qobject_cast<TPage*>(page)) AttachPageTools(calculatorPage);
}

std::vector<const TCalcForm*> TCalcForm::Of(const QWidget* page)
{
    std::vector<const TCalcForm*> forms;
    for (const QObject* marker : page->findChildren<QObject*>(MarkerName, Qt::FindDirectChildrenOnly))
        forms.push_back(static_cast<const TCalcForm*>(marker->property("form").value<void*>()));
    return forms;
}

QString TCalcForm::InputText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    if (const auto* picker = qobject_cast<const QDateEdit*>(control))
        return picker->date().toString(QStringLiteral("yyyy-MM-dd"));
    return {};
}

std::vector<std::string> TCalcForm::ReadTexts() const
{
    std::vector<std::string> texts(Calc.Inputs.size());
    for (const TInputControl& input : Inputs) {
        const QAbstractButton* checked = input.Radios ? input.Radios->checkedButton() : nullptr;
        const QString text = !input.Radios ? InputText(input.Control) : checked ? checked->text() : QString();
        texts[input.Input] = text.toStdString();
    }
    return texts;
}

const TCalcResult& TCalcForm::Run(std::size_t entry)
{
    const std::vector<std::string> texts = ReadTexts();
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    Calc.Run(entry, views, Result);

    for (const TInputControl& input : Inputs) {
        const std::optional<double>& value = Result.WriteBack[input.Input];
        auto* edit = qobject_cast<QLineEdit*>(input.Control);
        if (!value || !edit) continue;
        edit->setText(QString::fromStdString(Calc.Inputs[input.Input].WriteBackGeneral ? FormatGeneral(*value)
                                                                                       : FormatMoney(*value)));
    }
    if (Result.Refused()) {
        for (const TInputControl& input : Inputs)
            if (static_cast<int>(input.Input) == Result.MessageAt) {
                const QString message = QString::fromStdString(Result.Message);
                if (auto* edit = qobject_cast<QLineEdit*>(input.Control); edit && input.Message)
                    StopAt(edit, input.Message, message, Result.SelectOnStop);
                else {
                    if (input.Message) input.Message->setText(message);
                    input.Control->setFocus();
                }
                // The field at fault and its message in view, the field first when both do not fit.
                ScrollIntoView(input.Message);
                ScrollIntoView(input.Control);
                break;
            }
        return Result;
    }
    for (const TOutputControl& output : Outputs) {
        const QString text = QString::fromStdString(Result.Values[output.Output]);
        if (auto* label = qobject_cast<QLabel*>(output.Control))
            label->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(output.Control))
            edit->setText(text);
    }
    // The results in view: the lowest, then the highest, so a block taller than the view shows its top.
    QWidget* highest = nullptr;
    QWidget* lowest = nullptr;
    const auto top = [](const QWidget* control) { return control->mapTo(control->window(), QPoint()).y(); };
    for (const TOutputControl& output : Outputs) {
        if (!output.Control->isVisibleTo(output.Control->window())) continue;
        if (!highest || top(output.Control) < top(highest)) highest = output.Control;
        if (!lowest || top(output.Control) > top(lowest)) lowest = output.Control;
    }
    ScrollIntoView(lowest);
    ScrollIntoView(highest);
    for (const TInputControl& input : Inputs)
        if (static_cast<int>(input.Input) == Result.FocusAt) {
            input.Control->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(input.Control)) edit->selectAll();
        }
    static unsigned long long runs = 0;
    Last = {entry, Result, ReadTexts(), ++runs};
    for (const auto& handler : RunHandlers) handler();
    return Result;
}
