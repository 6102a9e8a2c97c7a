// A page whose status text carries a note after the common status text: a current-law rule's
// end, or the law a 2011 page applies.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>
#include <set>

#include "PageFixture.h"
#include "common/UPage.h"
#include "core/UMessages.h"
#include "pages/UPageRegistry.h"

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
    ::testing::Values(
        NoteCase{"None", "", ""},
        NoteCase{"Bonus", BonusRuleNote, "  本页全年一次性奖金单独计税政策执行至2027年12月31日"},
        NoteCase{"NoFiling", NoFilingRuleNote, "  本页免于办理年度汇算的收入和补税限额执行至2027年12月31日"},
        NoteCase{"Halving", HalvingRuleNote, "  本页个体工商户减半征收政策执行至2027年12月31日"},
        NoteCase{"Equity", EquityRuleNote, "  本页上市公司股权激励单独计税政策执行至2027年12月31日"},
        NoteCase{"Law2011", Law2011Note,
                 "  本页按2011年9月1日起施行、2018年修正前的税法计算；现行税法请用“新税法(2019起)”菜单。"},
        NoteCase{"Law2008", Law2008Note,
                 "  本页按2008年3月1日至2011年8月31日施行的税法计算；现行税法请用“新税法(2019起)”菜单。"}),
    [](const auto& p) { return std::string(p.param.Name); });

const char* const Law2011 = "  本页按2011年9月1日起施行、2018年修正前的税法计算；现行税法请用“新税法(2019起)”菜单。";
const char* const Law2008 = "  本页按2008年3月1日至2011年8月31日施行的税法计算；现行税法请用“新税法(2019起)”菜单。";

struct PageNoteCase
{
    const char* ClassName;
    const char* Note; // what follows the common status text; empty for none
};

// Every page of the program, by the note its status bar carries.
const PageNoteCase PageNotes[] = {
    // The 2011 pages name their law, the monthly page of 2008-2011 its own.
    {"TFrmSalary", Law2011},
    {"TFrmYearAward", Law2011},
    {"TFrmAnnualSalary", Law2011},
    {"TFrmMakeUp", Law2011},
    {"TFrmLaoWu", Law2011},
    {"TFrmWriting", Law2011},
    {"TFrmLicense", Law2011},
    {"TFrmRent", Law2011},
    {"TFrmTransfer", Law2011},
    {"TFrmPersonal", Law2011},
    {"TFrmCompany", Law2011},
    {"TFrmOthers", Law2011},
    {"TFrmInterest", Law2011},
    {"TFrmChance", Law2011},
    {"TFrmSalaryOld", Law2008},
    // Pages of no one law: no note.
    {"TFrmLateFee", ""},
    {"TFrmFiveGolds", ""},
    // The current law: the end of a rule where one runs out, else no note.
    {"TFrmSalary2019", ""},
    {"TFrmYearPlan2019", "  本页年终奖单独计税政策和免于办理年度汇算的限额执行至2027年12月31日"},
    {"TFrmYearAward2019", "  本页全年一次性奖金单独计税政策执行至2027年12月31日"},
    {"TFrmRemuneration2019", ""},
    {"TFrmNonResidentSalary2019", ""},
    {"TFrmSettlement2019", "  本页免于办理年度汇算的收入和补税限额执行至2027年12月31日"},
    {"TFrmBusiness2019", "  本页个体工商户减半征收政策执行至2027年12月31日"},
    {"TFrmSeverance2019", ""},
    {"TFrmEarlyRetirement2019", ""},
    {"TFrmEquity2019", "  本页上市公司股权激励单独计税政策执行至2027年12月31日"},
    {"TFrmAnnuity2019", ""},
    {"TFrmPension2019", ""},
    {"TFrmRent2019", ""},
    {"TFrmDividend2019", ""},
    {"TFrmIncidental2019", ""},
    {"TFrmTransfer2019", ""},
};

class PageStatusNote : public PageTest, public ::testing::WithParamInterface<PageNoteCase>
{
protected:
    void SetUp() override { Open(GetParam().ClassName); }
};

// The note follows the status text. A page with one wraps it onto a second line, the bar being
// high enough for two; the text of a page without one takes a single line.
TEST_P(PageStatusNote, FollowsTheStatusTextAndFitsTheBar)
{
    EXPECT_EQ(Text("StatusBarMain"), std::string(StatusText) + GetParam().Note);
    const auto* bar = Driver.Root()->findChild<QStatusBar*>("StatusBarMain");
    ASSERT_NE(bar, nullptr);
    const auto* panel = bar->findChild<QLabel*>();
    ASSERT_NE(panel, nullptr);
    const bool noted = *GetParam().Note != 0;
    EXPECT_EQ(panel->wordWrap(), noted);
    const QFontMetrics metrics = panel->fontMetrics();
    const int line = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, QStringLiteral("软")).height();
    const int height =
        metrics.boundingRect(QRect(0, 0, panel->contentsRect().width(), 1000), Qt::TextWordWrap, panel->text())
            .height();
    EXPECT_EQ(height / line, noted ? 2 : 1);
    EXPECT_GE(panel->height(), (noted ? 2 : 1) * metrics.height());
    EXPECT_LE(bar->geometry().bottom(), Driver.Root()->height() - 1);
    if (!noted) {
        EXPECT_LE(panel->sizeHint().width(), panel->width());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageStatusNote, ::testing::ValuesIn(PageNotes),
                         [](const auto& p) { return std::string(p.param.ClassName); });

// The table holds every page the program registers, so a new page must say whether it has a note.
TEST(PageStatusNotes, CoverEveryPage)
{
    std::set<QString> listed;
    for (const PageNoteCase& c : PageNotes) listed.insert(QString::fromLatin1(c.ClassName));
    for (const TFormEntry* entry : RegisteredForms())
        if (!entry->IsDialog) {
            EXPECT_TRUE(listed.count(entry->ClassName)) << entry->ClassName.toStdString();
        }
    EXPECT_EQ(listed.size(), std::size(PageNotes));
}

} // namespace
