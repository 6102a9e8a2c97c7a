// UCsv: RFC 4180 records: reading them, writing them, and where a block of whole records ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Comma or tab: the one the first line holds more of (a comma on a tie).
char GuessSeparator(std::string_view firstLine);

// One record of text at pos: quoted fields may hold separators, quotes ("") and line ends; CR LF
// and LF both end a record. Unquoted fields are views of the text; a quoted one is copied out into
// the parser, so the fields hold until the next Parse. Returns where the next record starts.
class TRecordParser
{
public:
    explicit TRecordParser(char separator) : Separator(separator) {}

    // Whether the record Parse last read ended with its line end (else with the text).
    bool LineEnded = false;

    std::size_t Parse(std::string_view text, std::size_t pos, std::vector<std::string_view>& fields);

private:
    struct TSpan
    {
        std::size_t Offset, Length;
        bool InScratch;
    };

    std::size_t ParseQuoted(std::string_view text, std::size_t pos);

    char Separator;
    std::vector<TSpan> Spans;
    std::string Scratch;
};

// Where the last whole record of text ends (just past its line end), npos when none does. The text
// starts at a record's start; a block cut there holds whole records, and the rest starts the next.
std::size_t LastRecordEnd(std::string_view text, char separator);

// CSV text written byte by byte into a string grown ahead: most fields are a few characters, for
// which a library copy call costs more than the copy itself.
class TCsvWriter
{
public:
    TCsvWriter(std::string& text, char separator) : Text(text), Separator(separator) {}

    // A field, quoted when it holds a separator, a quote or a line end.
    void Field(std::string_view field)
    {
        Room(2 * field.size() + 2);
        char* p = Text.data() + Used;
        for (const char c : field) {
            if (c == Separator || c == '"' || c == '\r' || c == '\n') return Quoted(field);
            *p++ = c;
        }
        Used = static_cast<std::size_t>(p - Text.data());
    }
    // A separator or a line end.
    void Put(char c)
    {
        Room(1);
        Text[Used++] = c;
    }
    // Cuts the text to what was written; call once, after the last field.
    void Finish() { Text.resize(Used); }

private:
    void Quoted(std::string_view field)
    {
        char* p = Text.data() + Used;
        *p++ = '"';
        for (const char c : field) {
            if (c == '"') *p++ = '"';
            *p++ = c;
        }
        *p++ = '"';
        Used = static_cast<std::size_t>(p - Text.data());
    }
    void Room(std::size_t bytes)
    {
        if (Used + bytes > Text.size()) Text.resize(std::max(2 * Text.size(), Used + bytes + 4096));
    }

    std::string& Text;
    char Separator;
    std::size_t Used = 0;
};
