// The contribution settings dialog as the user drives it: what it shows, refuses and saves.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <ostream>
#include <utility>
#include <vector>

#include "GoldsFixture.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UProductInfo.h"

namespace {

// Failure messages name the table row instead of dumping its bytes.
template <typename TCase>
requires requires(const TCase& c) { c.Name; }
// Found by argument-dependent lookup for the case structs below, each of which has a Name.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

// Pairs each of the fourteen edits with its field through a pointer to member, so a single loop
// can fill, read or compare every value.
const std::array<std::pair<const char*, double TGoldsSetupInfo::*>, 14> Edits = {{
    {"TxtPmin", &TGoldsSetupInfo::PMin},
    {"TxtPMax", &TGoldsSetupInfo::PMax},
    {"TxtSMin", &TGoldsSetupInfo::SMin},
    {"TxtSMax", &TGoldsSetupInfo::SMax},
    {"TxtPPension", &TGoldsSetupInfo::PPension},
    {"TxtPMedical", &TGoldsSetupInfo::PMedical},
    {"TxtPLostJob", &TGoldsSetupInfo::PLostJob},
    {"TxtPFund", &TGoldsSetupInfo::PFund},
    {"TxtUPension", &TGoldsSetupInfo::UPension},
    {"TxtUMedical", &TGoldsSetupInfo::UMedical},
    {"TxtULostJob", &TGoldsSetupInfo::ULostJob},
    {"TxtInjury", &TGoldsSetupInfo::Injury},
    {"TxtGiveBirth", &TGoldsSetupInfo::GiveBirth},
    {"TxtUFund", &TGoldsSetupInfo::UFund},
}};

// Fields in declaration order: PMin, PMax, SMin, SMax, PFund, PMedical, PPension, PLostJob,
// UFund, UMedical, UPension, ULostJob, Injury, GiveBirth. Passes all four checks.
const TGoldsSetupInfo Valid{1500, 28000, 1869, 9339, 12, 2, 8, 0.5, 12, 10, 20, 1.5, 0.5, 0.8};

// The title expected on boxes raised by the toolkit's own conversion and write errors, as opposed
// to the dialog's checks.
const char* const AppTitle = "青算个税计算器";

using Typed = std::vector<std::pair<const char*, const char*>>;

// A key as the keyboard delivers it: to the focused control.
void PressKey(int key)
{
    // Sent to the focused widget rather than the dialog, so the edit's own key handling runs.
    // processEvents lets any close the key causes finish before the test looks.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QApplication::processEvents();
}

class GoldsSetupDialog : public GoldsTest
{
protected:
    // The dialog reads init.ini as it opens, so a test that wants stored values shown saves first.
    void OpenDialog() { Open("TFrmGoldsSetup"); }

    void Fill(const TGoldsSetupInfo& info)
    {
        // Each field is written in general form, the same form the dialog uses for stored values.
        for (const auto& [name, field] : Edits) Set(name, FormatGeneral(info.*field).c_str());
    }

    void Fill(const Typed& texts)
    {
        // Only the named edits change; the rest keep what the dialog or an earlier Fill put there.
        for (const auto& [name, text] : texts) Set(name, text);
    }

    // "OK" or "Cancel" once closed; empty while open.
    std::string Result() const { return Driver.ModalResult().value_or(QString()).toStdString(); }

    // Boxes accumulate over the whole test, so after several clicks this lists every message so
    // far, in order.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : Driver.Recorded().Boxes) texts.push_back(box.Text.toStdString());
        return texts;
    }
};

// The fund's 0 / 0 passes with both fund rates at 0 (no housing fund); the insurance's does not.
TEST_F(GoldsSetupDialog, WithoutFileShowsZerosAndRefusesEqualInsuranceLimits)
{
    OpenDialog();
    for (const auto& [name, field] : Edits) EXPECT_EQ(Text(name), "0") << name;
    // All zeros pass the fund check, because both fund rates are 0 too, and fail the insurance
    // check, whose limits may not be equal.
    Click("BtnOK");
    ASSERT_EQ(Driver.Recorded().Boxes.size(), 1u);
    EXPECT_EQ(Driver.Recorded().Boxes[0].Title.toStdString(), SetupBoxTitle);
    EXPECT_EQ(Driver.Recorded().Boxes[0].Text.toStdString(), MsgInsuranceLimits);
    EXPECT_EQ(Focus(), "TxtSMin");
    EXPECT_EQ(Selection(), "0");
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(std::filesystem::exists(Ini())) << "opening and refusing write nothing";
}

TEST_F(GoldsSetupDialog, ShowsSavedValuesInGeneralForm)
{
    // Stored values appear without trailing zeros: 28000.5 rather than 28000.50, and 0 for a zero
    // rate.
    Save({1500, 28000.5, 1869, 9339, 12, 2, 7.5, 0.25, 12, 10, 20, 1.5, 0, 0.8});
    OpenDialog();
    EXPECT_EQ(Text("TxtPmin"), "1500");
    EXPECT_EQ(Text("TxtPMax"), "28000.5");
    EXPECT_EQ(Text("TxtPPension"), "7.5");
    EXPECT_EQ(Text("TxtPLostJob"), "0.25");
    EXPECT_EQ(Text("TxtInjury"), "0");
    EXPECT_EQ(Text("TxtGiveBirth"), "0.8");
}

TEST_F(GoldsSetupDialog, CaptionAndSupportHint)
{
    OpenDialog();
    EXPECT_EQ(Driver.Root()->windowTitle().toStdString(), "社保与公积金参数调整");
    // Built from the shared constant, so the support number is kept in one place.
    EXPECT_EQ(Text("StaticText28"), std::string("提示：参数设置如有问题请联系QQ：") + SupportQQNumber + "。");
}

struct CheckCase
{
    const char* Name;
    // Typed after Fill(Valid), so a row names only the edits it alters.
    Typed Changes;       // typed over the valid set
    const char* Message; // nullptr: saved
    // The edit that must hold focus after a refusal.
    const char* FocusOn;
    // When saved: the changed values as they must be saved, rounded to cents by hand.
    std::vector<std::pair<const char*, double>> SavedAs = {};
};

class GoldsSetupChecks : public GoldsSetupDialog, public ::testing::WithParamInterface<CheckCase>
{
};

// A refused value: its box, focus on the named edit with its text selected, nothing saved, the
// edits as typed. An accepted one: saved rounded to cents and the dialog closed with OK.
TEST_P(GoldsSetupChecks, RefusesOrSaves)
{
    const CheckCase& c = GetParam();
    OpenDialog();
    // Valid passes every check: fund 1500 < 28000, insurance 1869 < 9339, employee rates 12 + 2 +
    // 8 + 0.5 = 22.5, and employer rates 12 + 10 + 20 + 1.5 + 0.5 + 0.8 = 44.8.
    Fill(Valid);
    Fill(c.Changes);
    Click("BtnOK");
    if (c.Message) {
        ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.Message});
        EXPECT_EQ(Driver.Recorded().Boxes[0].Title.toStdString(), SetupBoxTitle);
        EXPECT_EQ(Focus(), c.FocusOn);
        EXPECT_EQ(Selection(), Text(c.FocusOn));
        // A refusal leaves the typed text as it was, unrounded.
        for (const auto& [name, text] : c.Changes) EXPECT_EQ(Text(name), text) << "edits are not rewritten";
        EXPECT_EQ(Result(), "");
        EXPECT_FALSE(std::filesystem::exists(Ini()));
    } else {
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_EQ(Result(), "OK");
        TGoldsSetupInfo expected = Valid;
        // Starts from Valid and overrides only the fields the row lists, matching each to its edit
        // by name.
        for (const auto& [changed, value] : c.SavedAs)
            for (const auto& [name, field] : Edits)
                if (std::string(name) == changed) expected.*field = value;
        const TGoldsSetupInfo saved = Saved();
        // Compared within 1e-9 because the cents come back as doubles.
        for (const auto& [name, field] : Edits) EXPECT_NEAR(saved.*field, expected.*field, 1e-9) << name;
    }
}

// Values are rounded to cents before they are checked. 100.004 and 100.001 both become 100.00 and
// are refused as equal, while 100.004 and 100.005 become 100.00 and 100.01 and pass. Employer
// rates of 20 + 10 + 1.5 + 0.5 + 0.8 + 67.21 = 100.01 are refused. A rate refusal focuses the
// first edit of its group, so an oversized Injury still puts focus on TxtUPension.
INSTANTIATE_TEST_SUITE_P(
    Checks, GoldsSetupChecks,
    ::testing::Values(
        CheckCase{"FundLimitsEqual", {{"TxtPmin", "28000"}}, MsgFundLimits, "TxtPmin"},
        CheckCase{"FundLowerCentBelowUpper", {{"TxtPmin", "27999.99"}}, nullptr, nullptr, {{"TxtPmin", 27999.99}}},
        CheckCase{"FundLowerAboveUpper", {{"TxtPmin", "30000"}}, MsgFundLimits, "TxtPmin"},
        CheckCase{"FundLimitsRoundToEqual", {{"TxtPmin", "100.004"}, {"TxtPMax", "100.001"}}, MsgFundLimits, "TxtPmin"},
        CheckCase{"FundLimitsRoundToEqualFromBelow",
                  {{"TxtPmin", "100.001"}, {"TxtPMax", "100.004"}},
                  MsgFundLimits,
                  "TxtPmin"},
        // Without a housing fund: both fund rates 0 let both fund limits be 0, and only 0.
        CheckCase{"NoFundZeroLimits",
                  {{"TxtPmin", "0"}, {"TxtPMax", "0"}, {"TxtPFund", "0"}, {"TxtUFund", "0"}},
                  nullptr,
                  nullptr,
                  {{"TxtPmin", 0}, {"TxtPMax", 0}, {"TxtPFund", 0}, {"TxtUFund", 0}}},
        CheckCase{"NoFundRatesRoundingToZero",
                  {{"TxtPmin", "0"}, {"TxtPMax", "0.004"}, {"TxtPFund", "0.004"}, {"TxtUFund", "."}},
                  nullptr,
                  nullptr,
                  {{"TxtPmin", 0}, {"TxtPMax", 0}, {"TxtPFund", 0}, {"TxtUFund", 0}}},
        CheckCase{"ZeroFundLimitsWithEmployeeFundRate",
                  {{"TxtPmin", "0"}, {"TxtPMax", "0"}, {"TxtPFund", "0.01"}, {"TxtUFund", "0"}},
                  MsgFundLimits,
                  "TxtPmin"},
        CheckCase{"ZeroFundLimitsWithEmployerFundRate",
                  {{"TxtPmin", "0"}, {"TxtPMax", "0"}, {"TxtPFund", "0"}, {"TxtUFund", "12"}},
                  MsgFundLimits,
                  "TxtPmin"},
        CheckCase{"NoFundEqualLimitsAboveZero",
                  {{"TxtPmin", "1000"}, {"TxtPMax", "1000"}, {"TxtPFund", "0"}, {"TxtUFund", "0"}},
                  MsgFundLimits,
                  "TxtPmin"},
        CheckCase{"NoFundLowerAboveZeroUpper",
                  {{"TxtPmin", "1000"}, {"TxtPMax", "0"}, {"TxtPFund", "0"}, {"TxtUFund", "0"}},
                  MsgFundLimits,
                  "TxtPmin"},
        CheckCase{"InsuranceLimitsEqual", {{"TxtSMin", "9339"}}, MsgInsuranceLimits, "TxtSMin"},
        // The insurance keeps its rule: 0 / 0 is refused even with every insurance rate at 0.
        CheckCase{"InsuranceZeroLimitsWithZeroRates",
                  {{"TxtSMin", "0"},
                   {"TxtSMax", "0"},
                   {"TxtPPension", "0"},
                   {"TxtPMedical", "0"},
                   {"TxtPLostJob", "0"},
                   {"TxtUPension", "0"},
                   {"TxtUMedical", "0"},
                   {"TxtULostJob", "0"},
                   {"TxtInjury", "0"},
                   {"TxtGiveBirth", "0"}},
                  MsgInsuranceLimits,
                  "TxtSMin"},
        CheckCase{"InsuranceLowerCentBelowUpper", {{"TxtSMin", "9338.99"}}, nullptr, nullptr, {{"TxtSMin", 9338.99}}},
        CheckCase{"InsuranceLimitsRoundToEqual",
                  {{"TxtSMin", "100.004"}, {"TxtSMax", "100.001"}},
                  MsgInsuranceLimits,
                  "TxtSMin"},
        CheckCase{"InsuranceLimitsHalfCentApart",
                  {{"TxtSMin", "100.004"}, {"TxtSMax", "100.005"}},
                  nullptr,
                  nullptr,
                  {{"TxtSMin", 100.00}, {"TxtSMax", 100.01}}},
        CheckCase{"EmployeeRatesExactlyHundred",
                  {{"TxtPPension", "8"}, {"TxtPMedical", "2"}, {"TxtPLostJob", "0"}, {"TxtPFund", "90"}},
                  nullptr,
                  nullptr,
                  {{"TxtPPension", 8}, {"TxtPMedical", 2}, {"TxtPLostJob", 0}, {"TxtPFund", 90}}},
        CheckCase{"EmployeeRatesCentOverHundred",
                  {{"TxtPPension", "8"}, {"TxtPMedical", "2"}, {"TxtPLostJob", "0.01"}, {"TxtPFund", "90"}},
                  MsgEmployeeRates,
                  "TxtPPension"},
        CheckCase{"EmployeeRateRoundsToHundred",
                  {{"TxtPPension", "8"}, {"TxtPMedical", "2"}, {"TxtPLostJob", "0.004"}, {"TxtPFund", "90"}},
                  nullptr,
                  nullptr,
                  {{"TxtPPension", 8}, {"TxtPMedical", 2}, {"TxtPLostJob", 0}, {"TxtPFund", 90}}},
        // Cents that add up to 100 exactly, though their doubles add up to a little more.
        CheckCase{"EmployeeRatesHundredDespiteBinaryNoise",
                  {{"TxtPPension", "1"}, {"TxtPMedical", "0.01"}, {"TxtPLostJob", "71.79"}, {"TxtPFund", "27.2"}},
                  nullptr,
                  nullptr,
                  {{"TxtPPension", 1}, {"TxtPMedical", 0.01}, {"TxtPLostJob", 71.79}, {"TxtPFund", 27.2}}},
        CheckCase{"EmployerRatesExactlyHundred",
                  {{"TxtUPension", "20"},
                   {"TxtUMedical", "10"},
                   {"TxtULostJob", "1.5"},
                   {"TxtInjury", "0.5"},
                   {"TxtGiveBirth", "0.8"},
                   {"TxtUFund", "67.2"}},
                  nullptr,
                  nullptr,
                  {{"TxtUPension", 20},
                   {"TxtUMedical", 10},
                   {"TxtULostJob", 1.5},
                   {"TxtInjury", 0.5},
                   {"TxtGiveBirth", 0.8},
                   {"TxtUFund", 67.2}}},
        CheckCase{"EmployerRatesCentOverHundred",
                  {{"TxtUPension", "20"},
                   {"TxtUMedical", "10"},
                   {"TxtULostJob", "1.5"},
                   {"TxtInjury", "0.5"},
                   {"TxtGiveBirth", "0.8"},
                   {"TxtUFund", "67.21"}},
                  MsgEmployerRates,
                  "TxtUPension"},
        CheckCase{"EmployerRatesHundredDespiteBinaryNoise",
                  {{"TxtUPension", "1"},
                   {"TxtUMedical", "0.01"},
                   {"TxtULostJob", "71.79"},
                   {"TxtUFund", "27.2"},
                   {"TxtInjury", "0"},
                   {"TxtGiveBirth", "0"}},
                  nullptr,
                  nullptr,
                  {{"TxtUPension", 1},
                   {"TxtUMedical", 0.01},
                   {"TxtULostJob", 71.79},
                   {"TxtUFund", 27.2},
                   {"TxtInjury", 0},
                   {"TxtGiveBirth", 0}}},
        CheckCase{"InjuryAloneOverHundred", {{"TxtInjury", "100.01"}}, MsgEmployerRates, "TxtUPension"},
        // A minus sign can only be pasted: refused first, at its edit, as reading the file refuses it.
        CheckCase{
            "PastedNegativeRate", {{"TxtPMedical", "-2"}, {"TxtPPension", "10"}}, MsgSetupNegative, "TxtPMedical"},
        CheckCase{"PastedNegativeLimit", {{"TxtSMin", "-1"}, {"TxtPmin", "30000"}}, MsgSetupNegative, "TxtSMin"},
        CheckCase{"NegativeRoundingToZero", {{"TxtUFund", "-0.004"}}, nullptr, nullptr, {{"TxtUFund", 0}}},
        CheckCase{"LimitsAndRatesMayBeZero",
                  {{"TxtPmin", "0"}, {"TxtSMin", "0"}, {"TxtPPension", "0"}, {"TxtUFund", "."}},
                  nullptr,
                  nullptr,
                  {{"TxtPmin", 0}, {"TxtSMin", 0}, {"TxtPPension", 0}, {"TxtUFund", 0}}}),
    [](const auto& p) { return std::string(p.param.Name); });

// Only the first failing check speaks; each correction brings the next one forward.
TEST_F(GoldsSetupDialog, ChecksSpeakOneAtATimeInOrder)
{
    OpenDialog();
    Fill(Valid);
    // Four faults at once: fund limits 28000 / 28000, insurance 9339 / 9339, employee rates 8 + 2
    // + 0.5 + 90 = 100.5, and employer rates 20 + 10 + 1.5 + 0.5 + 0.8 + 90 = 122.8.
    Fill({{"TxtPmin", "28000"}, {"TxtSMin", "9339"}, {"TxtPFund", "90"}, {"TxtUFund", "90"}});
    const std::pair<const char*, const char*> steps[] = {{MsgFundLimits, "TxtPmin"},
                                                         {MsgInsuranceLimits, "TxtSMin"},
                                                         {MsgEmployeeRates, "TxtPPension"},
                                                         {MsgEmployerRates, "TxtUPension"}};
    // Each correction puts back the Valid value, which clears exactly the fault just reported.
    const Typed corrections = {{"TxtPmin", "1500"}, {"TxtSMin", "1869"}, {"TxtPFund", "12"}, {"TxtUFund", "12"}};
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Click("BtnOK");
        expected.push_back(steps[i].first);
        EXPECT_EQ(BoxTexts(), expected);
        EXPECT_EQ(Focus(), steps[i].second);
        EXPECT_EQ(Result(), "");
        // The correction comes after step i has been checked, so the next click reaches the next
        // check.
        Set(corrections[i].first, corrections[i].second);
    }
    Click("BtnOK");
    // Still four, because the accepting click raises no box.
    EXPECT_EQ(BoxTexts().size(), 4u);
    EXPECT_EQ(Result(), "OK");
}

TEST_F(GoldsSetupDialog, SavedRoundedAndShownSoOnReopening)
{
    OpenDialog();
    Fill(Valid);
    Set("TxtPPension", "7.256");
    // 1869.005 rounds up to 1869.01; lines in the file end in CRLF, which the binary read keeps.
    Set("TxtSMin", "1869.005");
    Click("BtnOK");
    ASSERT_EQ(Result(), "OK");
    EXPECT_NE(Stored().find("PPension=7.26\r\n"), std::string::npos) << Stored();
    EXPECT_NE(Stored().find("SMin=1869.01\r\n"), std::string::npos) << Stored();

    // A second driver opens a new dialog, which can get these values only from the file.
    TPageDriver again;
    again.Open("TFrmGoldsSetup");
    EXPECT_EQ(again.Text("TxtPPension").toStdString(), "7.26");
    EXPECT_EQ(again.Text("TxtSMin").toStdString(), "1869.01");
    EXPECT_EQ(again.Text("TxtUPension").toStdString(), "20");
}

struct NotNumberCase
{
    const char* Name;
    Typed Changes;
    const char* Reported; // the text of the first edit that holds no number
};

class GoldsSetupNotNumber : public GoldsSetupDialog, public ::testing::WithParamInterface<NotNumberCase>
{
};

// The toolkit's error box with the edit's text; the focus stays where it was and nothing is saved.
TEST_P(GoldsSetupNotNumber, ErrorBoxAndNothingSaved)
{
    const NotNumberCase& c = GetParam();
    // A valid file is saved first so the test can check that it is left byte for byte.
    Save(Valid);
    const std::string before = Stored();
    OpenDialog();
    Fill(c.Changes);
    Click("BtnOK");
    ASSERT_EQ(Driver.Recorded().Boxes.size(), 1u);
    EXPECT_EQ(Driver.Recorded().Boxes[0].Title.toStdString(), AppTitle);
    // Unlike the checks, where "." counts as 0, an empty or blank edit fails conversion outright.
    EXPECT_EQ(Driver.Recorded().Boxes[0].Text.toStdString(),
              std::string("'") + c.Reported + "' is not a valid floating point value");
    // The box comes from conversion, not from a check, so focus stays on the OK button.
    EXPECT_EQ(Focus(), "BtnOK");
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(Stored(), before);
}

// In the last row TxtPMax is read before TxtSMin, so "b" is reported even though both fail.
INSTANTIATE_TEST_SUITE_P(
    Conversion, GoldsSetupNotNumber,
    ::testing::Values(NotNumberCase{"EmptyEdit", {{"TxtSMax", ""}}, ""},
                      NotNumberCase{"Blanks", {{"TxtInjury", "  "}}, "  "},
                      NotNumberCase{"Letters", {{"TxtUFund", "12a"}}, "12a"},
                      // Conversion comes before any check, in the order the values are read.
                      NotNumberCase{"BeforeFailingCheck", {{"TxtPmin", "28000"}, {"TxtGiveBirth", "x"}}, "x"},
                      NotNumberCase{"FirstInReadingOrder", {{"TxtSMin", "a"}, {"TxtPMax", "b"}}, "b"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Tests run as root, whom permissions do not stop: a directory where the new file goes blocks it.
TEST_F(GoldsSetupDialog, WriteFailureIsReportedAndDialogStaysOpen)
{
    Save(Valid);
    const std::string before = Stored();
    OpenDialog();
    Set("TxtPFund", "7");
    // A disk that takes no more than a few bytes: the write fails however privileged the tests are.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full = limit;
    // Caps the size of any file this process writes at 16 bytes.
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    Click("BtnOK");
    // Both the limit and the handler are restored before any ASSERT can leave the test early.
    setrlimit(RLIMIT_FSIZE, &full);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(Driver.Recorded().Boxes.size(), 1u);
    EXPECT_EQ(Driver.Recorded().Boxes[0].Title.toStdString(), AppTitle);
    EXPECT_EQ(Driver.Recorded().Boxes[0].Text.toStdString(), "Unable to write to " + Ini().string());
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(Driver.Root()->isVisible());
    // The failed write leaves the earlier file intact.
    EXPECT_EQ(Stored(), before);
}

struct CancelCase
{
    const char* Name;
    // Performs one way of cancelling, through the dialog's driver.
    void (*Cancel)(TPageDriver& driver);
};

class GoldsSetupCancel : public GoldsSetupDialog, public ::testing::WithParamInterface<CancelCase>
{
};

TEST_P(GoldsSetupCancel, ClosesAsCancelAndSavesNothing)
{
    Save(Valid);
    const std::string before = Stored();
    OpenDialog();
    Set("TxtPPension", "9");
    // Setting and then typing leaves the edit changed and in focus, so the Escape row presses its
    // key inside an edit.
    Type("TxtPPension", "1");
    GetParam().Cancel(Driver);
    EXPECT_EQ(Result(), "Cancel");
    EXPECT_FALSE(Driver.Root()->isVisible());
    EXPECT_TRUE(Driver.Recorded().Boxes.empty());
    // However the dialog is closed, nothing is written, so the file matches the snapshot.
    EXPECT_EQ(Stored(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GoldsSetupCancel,
    ::testing::Values(CancelCase{"EscapeInEdit", [](TPageDriver&) { PressKey(Qt::Key_Escape); }},
                      CancelCase{"CancelButton", [](TPageDriver& driver) { driver.Click("BtnCancel"); }},
                      CancelCase{"CloseBox", [](TPageDriver& driver) { driver.Root()->close(); }},
                      CancelCase{"EnterOnCancelButton", [](TPageDriver& driver) { driver.Enter("BtnCancel"); }}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(GoldsSetupDialog, EnterInEditDoesNotConfirm)
{
    OpenDialog();
    Fill(Valid);
    // Enter in every edit, then an Enter typed into the last one, must neither close the dialog
    // nor save.
    for (const auto& [name, field] : Edits) Enter(name);
    Type("TxtUFund", "\\n");
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(Driver.Root()->isVisible());
    EXPECT_TRUE(Driver.Recorded().Boxes.empty());
    // Fill never saves either, so no init.ini appears.
    EXPECT_FALSE(std::filesystem::exists(Ini()));
}

TEST_F(GoldsSetupDialog, EditsTakeNumberKeysOnlyAndTenCharacters)
{
    OpenDialog();
    for (const auto& [name, field] : Edits) {
        Set(name, "");
        Type(name, "12.3.4a-b5");
        // Only digits and the first dot pass, so "12.3.4a-b5" leaves 12.345.
        EXPECT_EQ(Text(name), "12.345") << name;
        Type(name, "678901");
        // The edit stops at ten characters, so of 678901 only 6789 fit.
        EXPECT_EQ(Text(name), "12.3456789") << name;
    }
}

} // namespace
