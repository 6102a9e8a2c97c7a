// The program as it starts: main window with the monthly salary page, until its first frame.
#include "app/UFrmMain.h"
#include "bench/FirstFrame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("青算个税计算器"));
    TFrmMain mainWindow;
    TFirstFrame firstFrame(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
