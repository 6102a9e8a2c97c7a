// UDesktop: message boxes, clipboard and shell on the Linux desktop.
#include "common/UDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

class TRealDesktop : public TDesktop
{
public:
    void ShowMessage(const QString& title, const QString& text, TBoxIcon icon) override
    {
        const QMessageBox::Icon boxIcon = icon == TBoxIcon::Warning ? QMessageBox::Warning
                                          : icon == TBoxIcon::Error ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
        QMessageBox box(boxIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    void SetClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    void Open(const QString& target) override
    {
        const QUrl url(target);
        if (!url.scheme().isEmpty() && url.scheme().size() > 1 && !url.isLocalFile()) {
            QDesktopServices::openUrl(url);
            return;
        }
        // A missing file is no error.
        const QString path = LocateFile(target);
        if (path.isEmpty()) return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }

    void Start(const QString&, const QStringList& candidates) override
    {
        for (const QString& candidate : candidates) {
            const QString path = QStandardPaths::findExecutable(candidate);
            if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
        }
    }
};

TRealDesktop RealDesktop;
TDesktop* Current = &RealDesktop;

} // namespace

TDesktop& Desktop() { return *Current; }

QString LocateFile(const QString& target)
{
    const QFileInfo asWritten(target);
    if (asWritten.exists()) return target;
    if (target.isEmpty() || !asWritten.isRelative()) return {};
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(target);
    return QFileInfo::exists(besideProgram) ? besideProgram : QString();
}

TDesktopOverride::TDesktopOverride(TDesktop& replacement) : Previous(Current) { Current = &replacement; }

TDesktopOverride::~TDesktopOverride() { Current = Previous; }

void TRecordingDesktop::ShowMessage(const QString& title, const QString& text, TBoxIcon)
{
    Boxes.push_back({title, text});
}

void TRecordingDesktop::SetClipboardText(const QString& text) { Clipboard = text; }

void TRecordingDesktop::Open(const QString& target) { Opened << target; }

void TRecordingDesktop::Start(const QString& program, const QStringList&) { Opened << program; }
