// A desktop with no program to open a help page or a link: every page's help button and the
// About box's links say what could not be opened, so that the user can open it by hand.
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "PageFixture.h"
#include "core/UMessages.h"
#include "core/UProductInfo.h"
#include "pages/UPageRegistry.h"

namespace {

std::string Box(const char* message, const QString& target)
{
    return std::string(ApplicationTitle) + "|" + QString::fromUtf8(message).arg(target).toStdString();
}

// The help page is looked for beside the executable, where the box then says it should be.
TEST(NoPrograms, EveryHelpButtonNamesItsPageByFullPath)
{
    QStringList helpFiles;
    for (const TFormEntry* form : RegisteredForms()) {
        if (form->IsDialog) continue;
        TPageDriver driver;
        driver.Open(form->ClassName);
        if (!driver.Root()->findChild<QWidget*>("BtnHelp")) continue;
        driver.Click("BtnHelp");
        ASSERT_EQ(driver.Recorded().Opened.size(), 1) << form->ClassName.toStdString();
        const QString helpFile = driver.Recorded().Opened[0];
        helpFiles << helpFile;
        driver.RemovePrograms();
        driver.Click("BtnHelp");
        ASSERT_EQ(driver.Recorded().Boxes.size(), 1u) << form->ClassName.toStdString();
        const auto& box = driver.Recorded().Boxes[0];
        EXPECT_EQ((box.Title + "|" + box.Text).toStdString(),
                  Box(MsgCannotOpenFile, QDir(QCoreApplication::applicationDirPath()).filePath(helpFile)))
            << form->ClassName.toStdString();
        EXPECT_EQ(driver.Recorded().Opened.size(), 1) << form->ClassName.toStdString();
    }
    EXPECT_TRUE(helpFiles.contains("003.htm"));
    EXPECT_TRUE(helpFiles.contains("019.htm"));
    EXPECT_TRUE(helpFiles.contains("020.htm"));
}

class NoProgramsAbout : public PageTest
{
protected:
    void SetUp() override
    {
        Driver.RemovePrograms();
        Open("TFrmAbout");
    }
};

TEST_F(NoProgramsAbout, LinksNameTheirAddresses)
{
    Click("ImgQQ");
    Click("TxtLink");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box(MsgCannotOpenAddress, ChatAddress),
                                                 Box(MsgCannotOpenAddress, "https://qingsuan.example.com/")}));
    EXPECT_TRUE(Driver.Recorded().Opened.isEmpty());
}

} // namespace
