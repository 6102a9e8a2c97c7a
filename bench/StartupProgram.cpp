// The program as it starts: main window with the monthly salary page, until its first frame.
#include "app/UFrmMain.h"
#include "bench/FirstFrame.h"
#include "common/UApplication.h"
#include "core/UProductInfo.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    TFrmMain mainWindow;
    TFirstFrame firstFrame(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
