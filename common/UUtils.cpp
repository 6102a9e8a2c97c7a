// UUtils: the operations that reach the desktop, and the numeric key filter.
#include "common/UUtils.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "common/UDesktop.h"
#include "core/UStatusText.h"

namespace {

// The usual desktop calculators and text editors, in the order they are tried.
const QStringList Calculators = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
const QStringList TextEditors = {"gnome-text-editor", "gedit",  "kwrite", "kate", "mousepad", "pluma", "xed",
                                 "featherpad",        "leafpad"};

} // namespace

void TUtils::CopyToClipboard(const std::string& text) { Desktop().SetClipboardText(QString::fromStdString(text)); }

void TUtils::ShellOpen(const std::string& target) { Desktop().Open(QString::fromStdString(target)); }

std::string TUtils::GetStatusText() { return StatusText(); }

std::string TUtils::QQChatAddress() { return ::QQChatAddress(); }

void TUtils::OpenQQChat() { ShellOpen(QQChatAddress()); }

void TUtils::RunNotepad() { Desktop().Start("notepad", TextEditors); }

void TUtils::RunCalculator() { Desktop().Start("calc.exe", Calculators); }

void TUtils::FilterNumberKey(QLineEdit* edit, char16_t& key)
{
    const bool passes = key == 8 || key == 13 || key == u'.' || (key >= u'0' && key <= u'9');
    if (!passes) key = 0;
    // The selection is not considered: a "." anywhere in the text blocks a second one.
    else if (key == u'.' && edit->text().contains(u'.'))
        key = 0;
}
