// UPageDriver: runs a page or dialog offscreen and drives it by control names, as a user
// would; reports what it then shows. Used by the headless front end and by the page tests.
#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/UDesktop.h"

class QDialog;
class QObject;
class QWidget;

// An unknown page, control or action.
class EDriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TDriverAction
{
    QString Kind; // set, type, key, click, check, uncheck, select, date
    QString Name;
    QString Value;
};

class TPageDriver
{
public:
    TPageDriver();
    ~TPageDriver();
    TPageDriver(const TPageDriver&) = delete;
    TPageDriver& operator=(const TPageDriver&) = delete;

    // Creates the page or dialog and shows it as the main window would, so its showing steps run.
    void Open(const QString& className);

    void Apply(const TDriverAction& action);
    // Runs the actions in turn from the event loop, so that actions after one that opens a modal
    // dialog go to that dialog. Returns what is shown after the last one; dialogs still open
    // are then cancelled.
    QJsonObject RunAll(const std::vector<TDriverAction>& actions);
    QJsonObject Snapshot() const;

    void Set(const QString& name, const QString& text) { Apply({"set", name, text}); }
    void Type(const QString& name, const QString& text) { Apply({"type", name, text}); }
    void Enter(const QString& name) { Apply({"key", name, "Enter"}); }
    void Click(const QString& name) { Apply({"click", name, {}}); }
    void Check(const QString& name) { Apply({"check", name, {}}); }
    void Select(const QString& name, int index) { Apply({"select", name, QString::number(index)}); }

    // Also a grid's cell, by the name "GRID[r,c]"; set and type also reach an editable cell so.
    QString Text(const QString& name) const;
    // The selected row of a grid; -1 for none.
    int Row(const QString& name) const;
    bool Checked(const QString& name) const;
    QString FocusName() const;
    QString Selection() const;
    QWidget* Root() const { return RootWidget; }
    const TRecordingDesktop& Recorded() const { return Recorder; }
    // As on a desktop with no programs: every file, address and program then fails to open.
    void RemovePrograms() { Recorder.NoPrograms = true; }
    // Answers every file and print dialog with this file (a print dialog prints it as PDF), so
    // that saving and printing run without a dialog; without one they are cancelled.
    void AnswerFileDialogs(const QString& path) { Recorder.SaveAs = path; }
    std::optional<QString> ModalResult() const { return DialogResult; }

private:
    QObject* Find(const QString& name) const;
    void EditCell(const QString& name, const QString& grid, int row, int column, bool typed, const QString& text);
    static void Activate(QWidget* window);
    QWidget* Top() const;

    TRecordingDesktop Recorder;
    TDesktopOverride Override;
    std::unique_ptr<QWidget> Host;
    QWidget* RootWidget = nullptr;
    QDialog* Dialog = nullptr;
    std::optional<QString> DialogResult;
};

// The control texts of a snapshot as "NAME: TEXT" lines, then the other fields.
QString FormatSnapshot(const QJsonObject& snapshot);
