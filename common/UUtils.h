// UUtils: desktop operations every page shares: status text, clipboard, shell links, numeric key
// filter.
#pragma once

#include <cstdint>
#include <string>

class QLineEdit;

class TUtils
{
public:
    static std::string GetStatusText();
    static void CopyToClipboard(const std::string& text);
    // Opens a file or a web address with the desktop's default program. A bare name is looked up
    // in the current folder, then beside the executable. A failure is shown in a box with the
    // file's full path or the address, for the user to open by hand.
    static void ShellOpen(const std::string& target);
    // A page's help file (014.htm): in the English interface its English page (en/014.htm) when
    // there is one, else the Chinese page; opened as ShellOpen does.
    static void OpenHelp(const std::string& file);
    static std::string QQChatAddress();
    static void OpenQQChat();
    // A failure to start any of the usual programs is shown in a box.
    static void RunNotepad();
    static void RunCalculator();
    // A typed character of a numeric edit: digits, one ".", Backspace and Enter pass; anything
    // else becomes 0, no key.
    static void FilterNumberKey(QLineEdit* edit, char16_t& key);
};
