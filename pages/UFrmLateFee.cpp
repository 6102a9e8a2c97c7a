// UFrmLateFee: the tax late-fee page: days overdue from two dates or typed, fee and total.
#include "pages/UFrmLateFee.h"

#include "calculators/ULateFeeCalculator.h"
#include "common/UClock.h"
#include "common/UUtils.h"
#include "core/UTranslation.h"
#include "rules/ULateFeeManager.h"

namespace {

// The pickers' range, kept with the rules so that the batch takes the same dates.
QDate ToDate(const std::chrono::year_month_day& date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

// The date a picker shows. While the user types into it, its text can already show a date that
// the picker takes on only when the entry ends (a day typed as 3 waits for a second digit); the
// count follows the text, so the count shown is the one a calculation will find. A text that is
// no date in the picker's range is given up when the entry ends: the picker's own date stands.
QDate ShownDate(const QDateEdit* picker)
{
    const auto* entry = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!entry) return picker->date();
    // A month or day of one digit reads too.
    QString format = picker->displayFormat();
    format.replace(QLatin1String("MM"), QLatin1String("M")).replace(QLatin1String("dd"), QLatin1String("d"));
    const QDate shown = QDate::fromString(entry->text(), format);
    const bool inRange = shown.isValid() && shown >= picker->minimumDate() && shown <= picker->maximumDate();
    return inRange ? shown : picker->date();
}

} // namespace

TFrmLateFee::TFrmLateFee(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtTax);
    for (QDateEdit* picker : {ui.dtpStart, ui.dtpEnd})
        picker->setDateRange(ToDate(LateFeeFirstDate), ToDate(LateFeeLastDate));
    ui.dtpStart->setDate(Today());
    ui.dtpEnd->setDate(Today());
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmLateFee::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmLateFee::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmLateFee::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmLateFee::BtnCopyIncomeClick);
    // Connected after the first dates are set, so the page opens with its own "0".
    for (QDateEdit* picker : {ui.dtpStart, ui.dtpEnd}) {
        connect(picker, &QDateEdit::dateChanged, this, &TFrmLateFee::dtpStartChange);
        if (auto* entry = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            connect(entry, &QLineEdit::textChanged, this, &TFrmLateFee::dtpStartChange);
    }
    BindKeyPress({ui.TxtTax, ui.TxtDays, ui.TxtLateFee, ui.TxtTotal},
                 [this](QLineEdit* edit, char16_t& key) { TxtTaxKeyPress(edit, key); });
    BindKeyDown({ui.TxtTax, ui.TxtDays}, [this](QLineEdit* edit, int key) { TxtTaxKeyDown(edit, key); });
    using namespace LateFee;
    // The pickers only fill in the day count, which the user may type over: the calculation reads
    // the count, never the dates.
    Form = MakeCalcForm(
        LateFeeCalculator(), {{Tax, ui.TxtTax, ui.TxtMsgIncome}, {Days, ui.TxtDays, ui.TxtMsgDays}},
        {{Tax2, ui.TxtTax2}, {Days2, ui.TxtDays2}, {Rate, ui.TxtRate}, {Fee, ui.TxtLateFee}, {Total, ui.TxtTotal}});
}

void TFrmLateFee::dtpStartChange()
{
    // Within the pickers' range (1752 to 9999) the difference is a few million days at most, so
    // the text always reads back as the same whole number.
    ui.TxtDays->setText(QString::number(ShownDate(ui.dtpStart).daysTo(ShownDate(ui.dtpEnd))));
}

void TFrmLateFee::BtnCalcClick()
{
    ClearMessages(this);
    Form->Run(0);
}

void TFrmLateFee::BtnResetClick()
{
    ClearMessages(this);
    ui.TxtTax->clear();
    ui.TxtTax->setFocus();
    ui.dtpStart->setDate(Today());
    ui.dtpEnd->setDate(Today());
    ui.TxtDays->setText(QStringLiteral("0"));
    ui.TxtDays2->setText(QString::fromUtf8(QS_TR("UFrmLateFee", "0天")));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTotal->clear();
    ui.TxtLateFee->clear();
    ui.TxtTax2->setText(QStringLiteral("0.00"));
}

void TFrmLateFee::TxtTaxKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmLateFee::TxtTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmLateFee::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtLateFee->text().toStdString()); }

void TFrmLateFee::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtTotal->text().toStdString()); }
