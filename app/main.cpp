// The desktop program: the main window with the monthly salary page.
#include <QApplication>

#include "app/UFrmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("青算个税计算器"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/qingsuan.png")));
    TFrmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
