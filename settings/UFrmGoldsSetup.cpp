// UFrmGoldsSetup: the dialog in which the fourteen contribution settings are checked and saved.
#include "settings/UFrmGoldsSetup.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/UApplication.h"
#include "common/UDesktop.h"
#include "common/UPage.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UProductInfo.h"
#include "core/UTranslation.h"
#include "settings/UFileManager.h"

namespace {

// Puts text in an error box titled with the application's title; BtnOKClick returns through it for
// an unreadable value and for a failed write, so in both cases the dialog stays open and nothing
// is accepted.
void ShowError(const QString& text)
{
    Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)), text, TBoxIcon::Error);
}

} // namespace

// The form is built, its input limits applied, its designed size fixed, and it is centred on the
// primary screen's available area; centring is skipped when there is no primary screen. FormCreate
// runs last, so the edits already carry the key filter when they are filled from the saved
// settings.
TFrmGoldsSetup::TFrmGoldsSetup(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    ApplyInputLimits(this);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The support number and a closing full stop are appended to StaticText28's caption before any
    // caption fitting is done.
    ui.StaticText28->setText(ui.StaticText28->text() + QString::fromUtf8(SupportQQNumber) +
                             QString::fromUtf8(QS_TR("UFrmGoldsSetup", "。")));
    // The forms were drawn for the Chinese captions.
    if (CurrentLanguage() != QLatin1String("zh")) FitCaptions(this);
    connect(ui.BtnOK, &QPushButton::clicked, this, &TFrmGoldsSetup::BtnOKClick);
    connect(ui.BtnCancel, &QPushButton::clicked, this, &TFrmGoldsSetup::BtnCancelClick);
    // Only the edit is used from each pair; every one of the fourteen edits gets the same handler,
    // which lets TUtils::FilterNumberKey change the key through the reference.
    for (const auto& [edit, field] : Fields())
        BindKeyPress({edit}, [this](QLineEdit* target, char16_t& key) { TxtPFundKeyPress(target, key); });
    FormCreate();
}

// The order differs from the struct's: the four limits come first, then the employee rates, then
// the employer rates. BtnOKClick follows this order, so the first unreadable value is the one
// reported, and the first negative one is the one focused.
std::array<std::pair<QLineEdit*, double TGoldsSetupInfo::*>, 14> TFrmGoldsSetup::Fields() const
{
    return {{
        {ui.TxtPmin, &TGoldsSetupInfo::PMin},
        {ui.TxtPMax, &TGoldsSetupInfo::PMax},
        {ui.TxtSMin, &TGoldsSetupInfo::SMin},
        {ui.TxtSMax, &TGoldsSetupInfo::SMax},
        {ui.TxtPPension, &TGoldsSetupInfo::PPension},
        {ui.TxtPMedical, &TGoldsSetupInfo::PMedical},
        {ui.TxtPLostJob, &TGoldsSetupInfo::PLostJob},
        {ui.TxtPFund, &TGoldsSetupInfo::PFund},
        {ui.TxtUPension, &TGoldsSetupInfo::UPension},
        {ui.TxtUMedical, &TGoldsSetupInfo::UMedical},
        {ui.TxtULostJob, &TGoldsSetupInfo::ULostJob},
        {ui.TxtInjury, &TGoldsSetupInfo::Injury},
        {ui.TxtGiveBirth, &TGoldsSetupInfo::GiveBirth},
        {ui.TxtUFund, &TGoldsSetupInfo::UFund},
    }};
}

// Each field of the saved settings is shown through FormatGeneral; settings never saved read as
// all zeros, so every edit then shows that format's zero.
void TFrmGoldsSetup::FormCreate()
{
    const TGoldsSetupInfo info = TFileManager().ReadGoldsSetup();
    for (const auto& [edit, field] : Fields()) edit->setText(QString::fromStdString(FormatGeneral(info.*field)));
}

// Reading, the negative check, the four rules and the write happen in that order. Any refusal
// returns early, leaving the dialog open and init.ini unwritten; only a successful write reaches
// accept().
void TFrmGoldsSetup::BtnOKClick()
{
    TGoldsSetupInfo info;
    for (const auto& [edit, field] : Fields()) {
        // Read back through "0.00": the checks and the file see the rounded values.
        const auto value = ParseMoney(edit->text().toStdString());
        // For example, "abc" gives no value: its text goes into the message and the remaining
        // edits are not read.
        if (!value) return ShowError(QString::fromUtf8(Tr(MsgNotFloat)).arg(edit->text()));
        info.*field = *value;
    }
    // The edits take no minus sign from the keyboard; a pasted one is refused too, as reading refuses it.
    for (const auto& [edit, field] : Fields())
        if (info.*field < 0) {
            Desktop().ShowMessage(QString::fromUtf8(Tr(SetupBoxTitle)), QString::fromUtf8(Tr(MsgSetupNegative)),
                                  TBoxIcon::None);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    // Totals are rounded to cents again, so that rates adding up to exactly 100 in cents are not
    // refused for the binary noise of their doubles.
    const double employeeRates = RoundMoney(info.PPension + info.PMedical + info.PLostJob + info.PFund);
    const double employerRates =
        RoundMoney(info.UPension + info.UMedical + info.ULostJob + info.UFund + info.Injury + info.GiveBirth);
    const struct
    {
        bool Refused;
        const char* Message;
        QLineEdit* Edit;
    } checks[] = {
        {!(info.PMin < info.PMax) && !WithoutFund(info), MsgFundLimits, ui.TxtPmin},
        {!(info.SMin < info.SMax), MsgInsuranceLimits, ui.TxtSMin},
        {employeeRates > 100, MsgEmployeeRates, ui.TxtPPension},
        {employerRates > 100, MsgEmployerRates, ui.TxtUPension},
    };
    // Only the first refused check is reported; its edit gets the focus with its text selected so
    // it can be retyped.
    for (const auto& check : checks) {
        if (!check.Refused) continue;
        Desktop().ShowMessage(QString::fromUtf8(Tr(SetupBoxTitle)), QString::fromUtf8(Tr(check.Message)),
                              TBoxIcon::None);
        check.Edit->setFocus();
        check.Edit->selectAll();
        return;
    }
    try {
        // The write is reached only after every check has passed; on EWriteError its message is
        // shown and the dialog is not accepted.
        TFileManager().WriteGoldsSetup(info);
    } catch (const EWriteError& error) {
        return ShowError(QString::fromStdString(error.what()));
    }
    accept();
}

// Cancel writes nothing; whatever was typed is dropped.
void TFrmGoldsSetup::BtnCancelClick() { reject(); }

// Bound in the constructor to every one of the fourteen edits, not only the one its name mentions.
void TFrmGoldsSetup::TxtPFundKeyPress(QLineEdit* edit, char16_t& key) { TUtils::FilterNumberKey(edit, key); }
