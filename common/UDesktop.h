// UDesktop: the program's one door to message boxes, the clipboard and the shell. The product
// always uses the real desktop; tests and the headless driver put a recorder in its place.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPrinter;

enum class TBoxIcon { None, Warning, Error };

class TDesktop
{
public:
    virtual ~TDesktop() = default;
    // A modal box with one OK button; returns when it is answered.
    virtual void ShowMessage(const QString& title, const QString& text, TBoxIcon icon) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    // Plain text and the same as HTML: a text editor takes the one, a spreadsheet the other.
    virtual void SetClipboardTextAndHtml(const QString& text, const QString& html) = 0;
    // The file the user picks to save to, `suggested` offered first; empty when the user cancels.
    virtual QString AskSaveFile(const QString& title, const QString& suggested, const QString& filter) = 0;
    // The print dialog on `printer`; false when the user cancels.
    virtual bool AskPrinter(QPrinter& printer, const QString& title) = 0;
    // A file or a web address, opened with the desktop's default program. False when the file is
    // missing or the desktop could not hand it to a program.
    virtual bool Open(const QString& target) = 0;
    // Starts the first installed of the candidates; `program` is the name the command asks for.
    // False when none is installed or none would start.
    virtual bool Start(const QString& program, const QStringList& candidates) = 0;
};

TDesktop& Desktop();

// The file that opening `target` reaches: the target as written when it exists (a bare name in
// the current folder), else for a relative name its copy beside the executable, so that help
// opens however the program was started; empty when neither exists.
QString LocateFile(const QString& target);

// A target with a scheme of its own (https:), not a file.
bool IsWebAddress(const QString& target);

// The full path of the file `target` names: where LocateFile finds it, else where it was looked
// for last (beside the executable for a relative name), so that a user can look there.
QString FullFilePath(const QString& target);

// Puts another desktop in place of the current one while it lives.
class TDesktopOverride
{
public:
    explicit TDesktopOverride(TDesktop& replacement);
    ~TDesktopOverride();
    TDesktopOverride(const TDesktopOverride&) = delete;
    TDesktopOverride& operator=(const TDesktopOverride&) = delete;

private:
    TDesktop* Previous;
};

// Records what the program asked of the desktop; boxes are answered at once.
class TRecordingDesktop : public TDesktop
{
public:
    // As a desktop with no programs: every opening and start fails, and nothing is recorded as
    // opened.
    bool NoPrograms = false;
    struct TBox
    {
        QString Title;
        QString Text;
    };
    std::vector<TBox> Boxes;
    std::optional<QString> Clipboard;
    std::optional<QString> ClipboardHtml;
    QStringList Opened;
    // How file and print dialogs are answered: with this file, or cancelled when it is empty. A
    // print dialog answered with a file prints to it as PDF.
    QString SaveAs;
    // The titles of the file and print dialogs asked, in order.
    QStringList FileDialogs;

    void ShowMessage(const QString& title, const QString& text, TBoxIcon icon) override;
    void SetClipboardText(const QString& text) override;
    void SetClipboardTextAndHtml(const QString& text, const QString& html) override;
    QString AskSaveFile(const QString& title, const QString& suggested, const QString& filter) override;
    bool AskPrinter(QPrinter& printer, const QString& title) override;
    bool Open(const QString& target) override;
    bool Start(const QString& program, const QStringList& candidates) override;
};
