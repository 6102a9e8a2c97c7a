// A page whose status text carries a note after the common status text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "PageFixture.h"
#include "core/UMessages.h"
#include "common/UPage.h"

namespace {

class TNotePage : public TPage
{
public:
    explicit TNotePage(const char* note)
    {
        auto* layout = new QVBoxLayout(this);
        auto* input = new QLineEdit(this);
        input->setObjectName("TxtIncome");
        auto* statusBar = new QStatusBar(this);
        statusBar->setObjectName("StatusBarMain");
        layout->addWidget(input);
        layout->addWidget(statusBar);
        SetupPage(input, note);
    }

    QString Status() const { return findChild<QStatusBar*>("StatusBarMain")->findChild<QLabel*>()->text(); }
};

struct NoteCase
{
    const char* Name;
    const char* Note;
    const char* Expected;
};

class StatusNote : public ::testing::TestWithParam<NoteCase>
{
};

TEST_P(StatusNote, FollowsTheStatusTextOnShowing)
{
    TNotePage page(GetParam().Note);
    page.show();
    EXPECT_EQ(page.Status().toStdString(), std::string(StatusText) + GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, StatusNote,
    ::testing::Values(NoteCase{"None", "", ""},
                      NoteCase{"Bonus", BonusRuleNote, "  本页全年一次性奖金单独计税政策执行至2027年12月31日"},
                      NoteCase{"NoFiling", NoFilingRuleNote,
                               "  本页免于办理年度汇算的收入和补税限额执行至2027年12月31日"},
                      NoteCase{"Halving", HalvingRuleNote, "  本页个体工商户减半征收政策执行至2027年12月31日"}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
