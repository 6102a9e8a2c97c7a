// UCsv: RFC 4180 records: reading them, writing them, and where a block of whole records ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Comma or tab: the one the first line holds more of (a comma on a tie).
char GuessSeparator(std::string_view firstLine);

// The line ends in text as a text editor counts them: LF, CR LF and a lone CR each end a line.
// lastCr: whether the text before ended with a CR (its LF may start this text); updated.
std::size_t CountLineEnds(std::string_view text, bool& lastCr);

// One record of text at pos: quoted fields may hold separators, quotes ("") and line ends. A line
// ends with LF, CR LF or a CR alone (spreadsheets' "Macintosh" exports), and outside quotes it ends
// the record. Unquoted fields are views of the text; a quoted one is copied out into the parser, so
// the fields hold until the next Parse. Returns where the next record starts.
class TRecordParser
{
public:
    explicit TRecordParser(char separator) : Separator(separator) {}

    // Whether the record Parse last read ended with its line end (else with the text).
    bool LineEnded = false;
    // Whether it was a blank line: one empty field, not quoted. A quoted empty field ("") is a
    // record with one empty field.
    bool Blank = false;

    std::size_t Parse(std::string_view text, std::size_t pos, std::vector<std::string_view>& fields);

private:
    // A quoted field's place in Scratch, set into the fields once the record is read, as Scratch
    // may move while it grows.
    struct TSpan
    {
        std::size_t Field, Offset, Length;
    };

    std::size_t ParseQuoted(std::string_view text, std::size_t pos, std::size_t field);

    char Separator;
    std::vector<TSpan> QuotedSpans;
    std::string Scratch;
};

// Where records end in a text that arrives piece by piece, as the parser reads it. Each byte is
// looked at once: what is known of the record not yet ended (where it starts, whether the text
// stops inside quotes or after a CR that an LF may follow, its line) is kept from piece to piece,
// so that a long record costs no more than its length.
class TRecordScanner
{
public:
    explicit TRecordScanner(char separator) : Separator(separator) {}

    // Scans what was added to text since the last call: text is the text scanned before, less what
    // Drop took off its front, followed by the new bytes. Returns where the last whole record ends
    // (just past its line end), npos when none does. With complete (nothing more will come), the end
    // of the text ends the last record too, unless it stops inside quotes.
    std::size_t Scan(std::string_view text, bool complete);
    // The text's first `bytes`, ending where Scan said a record ends, were taken off its front.
    void Drop(std::size_t bytes);

    // Whether the text scanned stops inside a quoted field.
    bool InQuotes() const { return State == TState::Quoted; }
    // The line (from 1; LF, CR LF and a lone CR each end one) on which the record not yet ended starts.
    std::size_t RecordLine() const { return Line; }
    // The bytes of the record not yet ended, as far as scanned.
    std::size_t RecordBytes() const { return Scanned - RecordStart; }

private:
    enum class TState : unsigned char {
        FieldStart,
        Plain,         // in an unquoted field, or after a quoted field's closing quote
        Quoted,        // inside quotes
        QuoteInQuotes, // a quote inside quotes: closing, or the first of a doubled one
        AfterCr,       // a CR ended the record; an LF right after it belongs to the same line end
    };

    char Separator;
    TState State = TState::FieldStart;
    std::size_t Scanned = 0;
    std::size_t RecordStart = 0;
    std::size_t End = std::string_view::npos;
    std::size_t Lines = 0; // line ends passed
    std::size_t Line = 1;
};

// Where the last whole record of text ends (just past its line end), npos when none does. The text
// starts at a record's start and more may follow it; a block cut there holds whole records, and the
// rest starts the next.
std::size_t LastRecordEnd(std::string_view text, char separator);

// CSV text written byte by byte into a string grown ahead: most fields are a few characters, for
// which a library copy call costs more than the copy itself.
class TCsvWriter
{
public:
    TCsvWriter(std::string& text, char separator)
        : Text(text), Separator(separator), SeparatorBytes(Ones * static_cast<unsigned char>(separator)),
          At(text.data()), End(text.data() + text.size())
    {
    }

    // A field, quoted when it holds a separator, a quote or a line end. Inlined wherever it is used:
    // the batch writes every field of millions of rows through it.
    [[gnu::always_inline]] void Field(std::string_view field)
    {
        Room(2 * field.size() + 2);
        // Most fields are figures of 4 to 16 characters: looked at and copied as two overlapping words.
        const std::size_t length = field.size();
        if (length >= 8 && length <= 16) {
            uint64_t head = 0, tail = 0;
            std::memcpy(&head, field.data(), 8);
            std::memcpy(&tail, field.data() + length - 8, 8);
            if (!MayNeedQuotes(head) && !MayNeedQuotes(tail)) {
                std::memcpy(At, &head, 8);
                std::memcpy(At + length - 8, &tail, 8);
                At += length;
                return;
            }
        } else if (length >= 4 && length < 8) {
            uint32_t head = 0, tail = 0;
            std::memcpy(&head, field.data(), 4);
            std::memcpy(&tail, field.data() + length - 4, 4);
            if (!MayNeedQuotes(head | uint64_t{tail} << 32)) {
                std::memcpy(At, &head, 4);
                std::memcpy(At + length - 4, &tail, 4);
                At += length;
                return;
            }
        }
        char* p = At;
        for (const char c : field) {
            if (c == Separator || c == '"' || c == '\r' || c == '\n') return Quoted(field);
            *p++ = c;
        }
        At = p;
    }
    // Text written as it is: fields known to need no quotes, with the separators between them.
    [[gnu::always_inline]] void Plain(std::string_view text)
    {
        Room(text.size());
        std::memcpy(At, text.data(), text.size());
        At += text.size();
    }
    // A separator or a line end.
    [[gnu::always_inline]] void Put(char c)
    {
        Room(1);
        *At++ = c;
    }
    // The bytes written.
    std::size_t Size() const { return static_cast<std::size_t>(At - Text.data()); }
    // Cuts the text to what was written; call once, after the last field.
    void Finish() { Text.resize(static_cast<std::size_t>(At - Text.data())); }

private:
    static constexpr uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;

    // Whether a byte of the word is below '#' (a line end, a quote, but also a blank, which the
    // byte by byte look then lets pass) or is the separator.
    bool MayNeedQuotes(uint64_t word) const
    {
        const uint64_t low = (word - Ones * '#') & ~word & Highs;
        const uint64_t apart = word ^ SeparatorBytes;
        return ((apart - Ones) & ~apart & Highs) | low;
    }

    void Quoted(std::string_view field)
    {
        char* p = At;
        *p++ = '"';
        for (const char c : field) {
            if (c == '"') *p++ = '"';
            *p++ = c;
        }
        *p++ = '"';
        At = p;
    }
    [[gnu::always_inline]] void Room(std::size_t bytes)
    {
        if (static_cast<std::size_t>(End - At) < bytes) Grow(bytes);
    }
    [[gnu::noinline]] void Grow(std::size_t bytes)
    {
        const std::size_t used = static_cast<std::size_t>(At - Text.data());
        Text.resize(std::max(2 * Text.size(), used + bytes + 4096));
        At = Text.data() + used;
        End = Text.data() + Text.size();
    }

    std::string& Text;
    char Separator;
    uint64_t SeparatorBytes; // the separator in every byte
    char* At;                // where the next byte goes
    char* End;               // the end of the room
};
