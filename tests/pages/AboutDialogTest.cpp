// The About box: what it says, where its links lead, and the ways to close it.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <ostream>

#include "PageFixture.h"

namespace {

// Fixture that opens the About page before each test.
class AboutDialog : public PageTest
{
protected:
    void SetUp() override { Open("TFrmAbout"); }
    // A missing modal result reads as an empty string, so "" means nothing has closed the dialog.
    std::string Result() const { return Driver.ModalResult().value_or(QString()).toStdString(); }
};

TEST_F(AboutDialog, ProductMakerContactAndSite)
{
    EXPECT_EQ(Driver.Root()->windowTitle().toStdString(), "关于 青算个人所得税计算器");
    EXPECT_EQ(Driver.Root()->size(), QSize(408, 213));
    EXPECT_EQ(Text("StaticText1"), "青算个人所得税计算器  V3.01");
    EXPECT_NE(Text("StaticText2").find("青算网"), std::string::npos);
    EXPECT_EQ(Text("StaticText3"), "QQ：800012346");
    EXPECT_EQ(Text("StaticText4"), "官网：");
    EXPECT_EQ(Text("TxtLink"), "https://qingsuan.example.com/");
    EXPECT_EQ(Text("Button1"), "取消");
}

// The picture opens the support chat of every page, not a chat with the number shown beside it.
TEST_F(AboutDialog, PictureOpensTheChatAndLinkTheSite)
{
    Click("ImgQQ");
    Click("TxtLink");
    // Opened lists addresses in click order. An empty result shows that neither click closed the
    // dialog.
    EXPECT_EQ(Driver.Recorded().Opened, (QStringList{ChatAddress, "https://qingsuan.example.com/"}));
    EXPECT_EQ(Result(), "");
}

struct CloseCase
{
    const char* Name;
    // A plain function pointer, which the captureless lambdas below convert to.
    void (*Close)(TPageDriver&);
};

// Lets gtest print a case by its Name instead of by its raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class AboutClose : public AboutDialog, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(AboutClose, ClosesAsCancel)
{
    // Each way of closing must give Cancel, hide the root, and open no address.
    GetParam().Close(Driver);
    EXPECT_EQ(Result(), "Cancel");
    EXPECT_FALSE(Driver.Root()->isVisible());
    EXPECT_TRUE(Driver.Recorded().Opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutClose,
                         ::testing::Values(CloseCase{"Escape",
                                                     [](TPageDriver& driver) {
                                                         QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape,
                                                                         Qt::NoModifier);
                                                         // sendEvent delivers the key press to the root at
                                                         // once, before the checks that follow.
                                                         QApplication::sendEvent(driver.Root(), &press);
                                                     }},
                                           CloseCase{"CancelButton",
                                                     [](TPageDriver& driver) { driver.Click("Button1"); }},
                                           CloseCase{"CloseBox", [](TPageDriver& driver) { driver.Root()->close(); }}),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
