// UStepsPanel: the working (计算过程) under a page's results, the same on every calculator page: the
// toggle "显示计算过程" (chbShowSteps), whose choice the program remembers per user, and the read-only
// text TxtSteps with one line per step of the last calculation.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QWidget;

class TStepsPanel : public QObject
{
public:
    // The page's panel, made the first time under the lowest control of its Panel5; none for a
    // form without a Panel5 (a dialog).
    static TStepsPanel* Of(QWidget* page);

    // The lines of a calculation, replacing those before. TxtSteps takes them only while it is
    // shown: laying out a long working in a hidden text would be most of a recalculation's time
    // (the year planner's, on every committed cell).
    void Show(const std::vector<std::string>& steps);
    // What TxtSteps shows, or will show once the working is shown.
    static QString TextOf(const QPlainTextEdit* text);

    // Where the choice is kept: the user's window.ini, as the main window keeps its size. Without a
    // file (the headless driver, the tests) it lasts as long as the program runs.
    static void RememberIn(const QString& file);
    static bool Remembered();
    static void Remember(bool shown);

private:
    TStepsPanel(QWidget* page, QWidget* panel);
    // Lays out the toggle, the text when shown, the support link below them, and the page's height.
    void Place(bool shown);

    QWidget* Page;
    QWidget* Panel;
    QCheckBox* Toggle = nullptr;
    QPlainTextEdit* Text = nullptr;
    // As the form laid them out, before the working was added.
    int PanelHeight = 0;
    int TextHeight = 0;
    std::vector<std::pair<QWidget*, QRect>> Links;
    // The last calculation's lines, and whether TxtSteps has yet to take them.
    QString Lines;
    bool Pending = false;
};
