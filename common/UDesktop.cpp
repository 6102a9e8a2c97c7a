// UDesktop: message boxes, clipboard and shell on the Linux desktop.
#include "common/UDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Each dialog is parented to the active window, so it opens modal over whatever window the user is
// working in.
class TRealDesktop : public TDesktop
{
public:
    void ShowMessage(const QString& title, const QString& text, TBoxIcon icon) override
    {
        const QMessageBox::Icon boxIcon = icon == TBoxIcon::Warning ? QMessageBox::Warning
                                          : icon == TBoxIcon::Error ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
        QMessageBox box(boxIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        // A path or an address a box names can be copied, to be opened by hand.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.exec();
    }

    void SetClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    void SetClipboardTextAndHtml(const QString& text, const QString& html) override
    {
        // The clipboard takes ownership of the heap-allocated mime data, which is why it is
        // created with new.
        auto* data = new QMimeData;
        data->setText(text);
        data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
    }

    QString AskSaveFile(const QString& title, const QString& suggested, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
    }

    bool AskPrinter(QPrinter& printer, const QString& title) override
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }

    bool Open(const QString& target) override
    {
        // A web address goes to the desktop as it is. A file must first be found by LocateFile:
        // when nothing is found this returns false without asking the desktop. The path is made
        // absolute before it is turned into a file URL.
        if (IsWebAddress(target)) return QDesktopServices::openUrl(QUrl(target));
        const QString path = LocateFile(target);
        return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }

    // The program name is ignored here. Candidates are tried in order, and a candidate that is
    // found but fails to start falls through to the next. For {"a", "b"} with only b installed, b
    // is started.
    bool Start(const QString&, const QStringList& candidates) override
    {
        for (const QString& candidate : candidates) {
            const QString path = QStandardPaths::findExecutable(candidate);
            if (!path.isEmpty() && QProcess::startDetached(path, {})) return true;
        }
        return false;
    }
};

TRealDesktop RealDesktop;
// Points at the real desktop until a TDesktopOverride replaces it.
TDesktop* Current = &RealDesktop;

} // namespace

TDesktop& Desktop() { return *Current; }

QString LocateFile(const QString& target)
{
    // An existing target is returned as written, even when relative. An empty or absolute target
    // that does not exist gives empty. For "help.html" missing from the current folder but present
    // beside the executable, the result is the executable's folder plus "/help.html".
    const QFileInfo asWritten(target);
    if (asWritten.exists()) return target;
    if (target.isEmpty() || !asWritten.isRelative()) return {};
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(target);
    return QFileInfo::exists(besideProgram) ? besideProgram : QString();
}

bool IsWebAddress(const QString& target)
{
    // A one-letter scheme is a drive letter, not an address.
    const QUrl url(target);
    return url.scheme().size() > 1 && !url.isLocalFile();
}

QString FullFilePath(const QString& target)
{
    const QString found = LocateFile(target);
    if (!found.isEmpty()) return QFileInfo(found).absoluteFilePath();
    // A missing relative name is reported beside the executable; a missing absolute name is
    // reported as itself.
    return QFileInfo(target).isRelative() ? QDir(QCoreApplication::applicationDirPath()).filePath(target)
                                          : QFileInfo(target).absoluteFilePath();
}

// Overrides form a stack: each restores the one it replaced. They must therefore end in reverse
// order of creation, as scoped objects do.
TDesktopOverride::TDesktopOverride(TDesktop& replacement) : Previous(Current) { Current = &replacement; }

TDesktopOverride::~TDesktopOverride() { Current = Previous; }

// The icon is ignored. The box counts as answered as soon as it is recorded.
void TRecordingDesktop::ShowMessage(const QString& title, const QString& text, TBoxIcon)
{
    Boxes.push_back({title, text});
}

void TRecordingDesktop::SetClipboardText(const QString& text)
{
    Clipboard = text;
    // A plain-text copy clears any HTML, so the fields always describe only the last copy.
    ClipboardHtml.reset();
}

void TRecordingDesktop::SetClipboardTextAndHtml(const QString& text, const QString& html)
{
    Clipboard = text;
    ClipboardHtml = html;
}

QString TRecordingDesktop::AskSaveFile(const QString& title, const QString&, const QString&)
{
    FileDialogs << title;
    return SaveAs;
}

// The dialog's title is recorded even when it is cancelled. On cancel the printer is left
// untouched.
bool TRecordingDesktop::AskPrinter(QPrinter& printer, const QString& title)
{
    FileDialogs << title;
    if (SaveAs.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(SaveAs);
    return true;
}

bool TRecordingDesktop::Open(const QString& target)
{
    // With NoPrograms set, the request is refused and not recorded in Opened.
    if (NoPrograms) return false;
    Opened << target;
    return true;
}

bool TRecordingDesktop::Start(const QString& program, const QStringList&)
{
    if (NoPrograms) return false;
    // Records the program name that was asked for, not the candidates.
    Opened << program;
    return true;
}
