// UTranslation: the language of the texts plain C++ words (messages, captions, results), without
// the toolkit. A front end loads the English of a .qm that lrelease made; until one does, every
// text is its Chinese source. The lookup is by source text, shared by every thread once loaded.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a plain C++ text where it is defined, for lupdate (told it is QT_TRANSLATE_NOOP); the
// context is the unit's name. The text itself is unchanged: it is translated where it is shown.
#define QS_TR_NOOP(context, text) text
// Marks a text and translates it where it is used (lupdate is told it is translate()).
#define QS_TR(context, text) Tr(text)

// The text in the language loaded, or the text itself when none is loaded or it has no entry
// (already translated, or made of figures).
std::string_view Tr(std::string_view source);
inline std::string Tr(std::string source)
{
    const std::string_view shown = Tr(std::string_view(source));
    return shown.data() == source.data() ? std::move(source) : std::string(shown);
}
inline const char* Tr(const char* source) { return Tr(std::string_view(source)).data(); }

// A pattern's %1, %2, … replaced by the values, in the pattern's order: a language may place a
// figure where another does not ("%1月" and "Month %1").
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Loads the translations of a .qm file (the message section lrelease writes: source, context and
// UTF-16 translation of each message); false, and nothing loaded, when it cannot be read.
bool LoadTranslation(const std::string& qmFile);
// Back to the Chinese sources.
void UnloadTranslation();
bool TranslationLoaded();

// The language a front end starts in: "en" or "zh". `option` is --lang's value when given (empty
// when not); otherwise the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set decides:
// English when it starts with "en", Chinese for anything else, C and POSIX included.
std::string ChosenLanguage(std::string_view option = {});
// The .qm file of a language beside the program (folder/translations/qingsuan_en.qm); empty
// for Chinese, the source language.
std::string TranslationFile(const std::string& programFolder, std::string_view language);
