// Ends the program once its window has painted its first frame, then prints the peak memory.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

class TFirstFrame : public QObject
{
public:
    explicit TFirstFrame(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Quit after the paint event that is being delivered has been drawn and flushed.
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("peak_kib %ld\n", usage.ru_maxrss);
                // Memory of the process's own, apart from shared libraries and mapped fonts.
                if (FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r")) {
                    char line[256];
                    while (std::fgets(line, sizeof line, rollup))
                        if (std::strncmp(line, "Anonymous:", 10) == 0) std::printf("anonymous_kib %s", line + 10);
                    std::fclose(rollup);
                }
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool Seen = false;
};
