// A bare window of the same size, built the same way: the yardstick for the program's start.
#include "bench/FirstFrame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(639, 691);
    TFirstFrame firstFrame(&window);
    window.show();
    return QApplication::exec();
}
