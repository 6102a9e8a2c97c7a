// The desktop program: the main window with the monthly salary page.
#include <QApplication>

#include "app/UFrmMain.h"
#include "common/UApplication.h"
#include "core/UProductInfo.h"
#include "pages/UStepsPanel.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    ApplyLanguage(TFrmMain::StartLanguage(TFrmMain::UserSizeFile()));
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/qingsuan.png")));
    // Lets Wayland desktops match the window to the installed qingsuan.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("qingsuan"));
    // The size the user left the window at, and whether the pages show their working, kept in
    // their own configuration folder.
    TStepsPanel::RememberIn(TFrmMain::UserSizeFile());
    TFrmMain mainWindow(TFrmMain::UserSizeFile());
    mainWindow.show();
    return QApplication::exec();
}
