// UUtils: the operations that reach the desktop, and the numeric key filter.
#include "common/UUtils.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "common/UApplication.h"
#include "common/UDesktop.h"
#include "core/UMessages.h"
#include "core/UProductInfo.h"
#include "core/UStatusText.h"
#include "core/UTranslation.h"

namespace {

// The usual desktop calculators and text editors, in the order they are tried.
const QStringList Calculators = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
const QStringList TextEditors = {"gnome-text-editor", "gedit",  "kwrite", "kate", "mousepad", "pluma", "xed",
                                 "featherpad",        "leafpad"};

// Every desktop failure in this file ends here: a warning box titled with the translated
// application title.
void Warn(const QString& text)
{
    Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)), text, TBoxIcon::Warning);
}

} // namespace

void TUtils::CopyToClipboard(const std::string& text) { Desktop().SetClipboardText(QString::fromStdString(text)); }

void TUtils::ShellOpen(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    // A successful open returns at once; a message is built only when the desktop could not open
    // the target.
    if (Desktop().Open(text)) return;
    // A web address is shown as given, and anything else by its full path, so the user can open it
    // by hand.
    const QString message = IsWebAddress(text) ? QString::fromUtf8(Tr(MsgCannotOpenAddress)).arg(text)
                                               : QString::fromUtf8(Tr(MsgCannotOpenFile)).arg(FullFilePath(text));
    Warn(message);
}

void TUtils::OpenHelp(const std::string& file)
{
    const std::string english = "en/" + file;
    // The English page is used only when the interface language is "en" and LocateFile finds the
    // en/ copy. For example, "014.htm" opens as "en/014.htm" in English only if that file is
    // found; otherwise, and in every other language, it opens as the bare name.
    const bool useEnglish =
        CurrentLanguage() == QLatin1String("en") && !LocateFile(QString::fromStdString(english)).isEmpty();
    ShellOpen(useEnglish ? english : file);
}

std::string TUtils::GetStatusText() { return StatusText(); }

std::string TUtils::QQChatAddress() { return ::QQChatAddress(); }

void TUtils::OpenQQChat() { ShellOpen(QQChatAddress()); }

void TUtils::RunNotepad()
{
    // Start gets a first program name and then the fallback list; when it returns false, a warning
    // box says no text editor was found.
    if (!Desktop().Start("notepad", TextEditors)) Warn(QString::fromUtf8(Tr(MsgNoTextEditor)));
}

void TUtils::RunCalculator()
{
    if (!Desktop().Start("calc.exe", Calculators)) Warn(QString::fromUtf8(Tr(MsgNoCalculator)));
}

void TUtils::FilterNumberKey(QLineEdit* edit, char16_t& key)
{
    // Codes 8 (Backspace) and 13 (Enter) pass along with digits and ".", so a typed "-", "," or
    // letter becomes 0 and only a paste can bring one in.
    const bool passes = key == 8 || key == 13 || key == u'.' || (key >= u'0' && key <= u'9');
    if (!passes) key = 0;
    // The selection is not considered: a "." anywhere in the text blocks a second one.
    else if (key == u'.' && edit->text().contains(u'.'))
        key = 0;
}
