// A bare window of the same size, built the same way: the yardstick for the program's start.
// With an argument it also shows one line of Chinese text, which alone brings in the font
// configuration and a CJK font.
#include <QLabel>

#include "bench/FirstFrame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(639, 691);
    if (argc > 1) (new QLabel(QStringLiteral("工资、薪金所得(月薪)"), &window))->move(10, 10);
    TFirstFrame firstFrame(&window);
    window.show();
    return QApplication::exec();
}
