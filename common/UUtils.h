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
    // in the current folder, then beside the executable. Every failure is silent.
    static void ShellOpen(const std::string& target);
    static std::string QQChatAddress();
    static void OpenQQChat();
    static void RunNotepad();
    static void RunCalculator();
    // A typed character of a numeric edit: digits, one ".", Backspace and Enter pass; anything
    // else becomes 0, no key.
    static void FilterNumberKey(QLineEdit* edit, char16_t& key);
};
