// The main window's converter and About commands: a fresh modal dialog each time, discarded on
// closing, the page and its menu check left alone.
#include <QPointer>

#include "PageFixture.h"
#include "app/UFrmMain.h"
#include "common/UFrmAbout.h"
#include "pages/UFrmMoney.h"

namespace {

class MainWindowDialogs : public PageTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override { Open("TFrmMain"); }
    TFrmMain* Window() const { return static_cast<TFrmMain*>(Driver.Root()); }
};

TEST_P(MainWindowDialogs, ConverterOpensFreshEachTime)
{
    Click("N21");
    const QPointer<QWidget> page = Window()->CurrentPageWidget();
    Driver.RunAll({{"click", GetParam(), {}}, {"type", "TxtLowercase", "1005.07\\n"}, {"click", "BtnCopy", {}}});
    EXPECT_EQ(Driver.Recorded().Clipboard, QString::fromUtf8("壹仟零伍元零柒分"));
    EXPECT_TRUE(Window()->findChildren<TFrmMoney*>().isEmpty()) << "discarded when closed";
    // The second opening has nothing left of the first: its result copies as empty text.
    Driver.RunAll({{"click", GetParam(), {}}, {"click", "BtnCopy", {}}});
    EXPECT_EQ(Driver.Recorded().Clipboard, QString());
    EXPECT_TRUE(Checked("N21"));
    EXPECT_EQ(Window()->CurrentPageWidget(), page.data());
}

INSTANTIATE_TEST_SUITE_P(MenuAndToolbar, MainWindowDialogs, ::testing::Values("N5", "ToolButton3"),
                         [](const auto& p) { return std::string(p.param); });

TEST_F(MainWindowDialogs, AboutFromTheHelpMenu)
{
    Driver.RunAll({{"click", "MAbout", {}}, {"click", "ImgQQ", {}}, {"click", "Button1", {}}});
    EXPECT_EQ(Driver.Recorded().Opened, QStringList{ChatAddress});
    EXPECT_TRUE(Window()->findChildren<TFrmAbout*>().isEmpty());
    EXPECT_TRUE(Checked("MSalary2019"));
}

} // namespace
