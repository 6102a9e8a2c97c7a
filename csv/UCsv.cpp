// UCsv: the record reader and where blocks of whole records end.
#include "csv/UCsv.h"

#include <bit>
#include <cstdint>
#include <cstring>

char GuessSeparator(std::string_view firstLine)
{
    const auto count = [&](char c) { return std::count(firstLine.begin(), firstLine.end(), c); };
    return count('\t') > count(',') ? '\t' : ',';
}

std::size_t CountLineEnds(std::string_view text, bool& lastCr)
{
    if (text.empty()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Every LF ends a line, and so does every CR that no LF follows; counted in runs that a narrow
    // counter can hold, so that the compiler counts many bytes at a time.
    std::size_t count = lastCr && p[0] == '\n' ? std::size_t(-1) : 0;
    const bool hasCr = std::memchr(p, '\r', size) != nullptr;
    for (std::size_t at = 0; at + 1 < size;) {
        const std::size_t end = std::min<std::size_t>(size - 1, at + 4096);
        std::uint32_t ends = 0;
        if (hasCr)
            for (std::size_t k = at; k < end; ++k) ends += (p[k] == '\n') | ((p[k] == '\r') & (p[k + 1] != '\n'));
        else
            for (std::size_t k = at; k < end; ++k) ends += p[k] == '\n';
        count += ends;
        at = end;
    }
    count += p[size - 1] == '\n' || p[size - 1] == '\r';
    lastCr = p[size - 1] == '\r';
    return count;
}

std::size_t TRecordParser::Parse(std::string_view text, std::size_t pos, std::vector<std::string_view>& fields)
{
    fields.clear();
    QuotedSpans.clear();
    Scratch.clear();
    LineEnded = false;
    const std::size_t size = text.size();
    const char separator = Separator;
    constexpr uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    const uint64_t separatorBytes = Ones * static_cast<unsigned char>(separator);
    for (;;) {
        if (pos < size && text[pos] == '"') {
            pos = ParseQuoted(text, pos, fields.size());
            fields.emplace_back();
        } else {
            const std::size_t start = pos;
            // A word at a time up to the first byte that may end the field: the separator, or one
            // below '\x0E' (line ends, and tabs and other controls that the bytes' look lets pass).
            // The separator found so is taken from the word: the next field starts without waiting
            // for the byte to be read again.
            bool separated = false;
            while (size - pos >= 8) {
                uint64_t word = 0;
                std::memcpy(&word, text.data() + pos, 8);
                const uint64_t apart = word ^ separatorBytes;
                const uint64_t stops = (((apart - Ones) & ~apart) | ((word - Ones * 0x0E) & ~word)) & Highs;
                if (stops) {
                    const int high = std::countr_zero(stops); // the top bit of the first such byte
                    pos += static_cast<std::size_t>(high / 8);
                    separated = static_cast<char>(word >> (high - 7)) == separator;
                    break;
                }
                pos += 8;
            }
            // Line ends lie below every printable character: most bytes are told apart at one compare.
            if (!separated)
                for (; pos < size; ++pos) {
                    const char c = text[pos];
                    if (c == separator || (static_cast<unsigned char>(c) <= '\r' && (c == '\n' || c == '\r'))) break;
                }
            fields.emplace_back(text.data() + start, pos - start);
            if (separated) {
                ++pos;
                continue;
            }
        }
        if (pos >= size) break;
        const char end = text[pos++];
        if (end == separator) continue;
        if (end == '\r' && pos < size && text[pos] == '\n') ++pos;
        LineEnded = true;
        break;
    }
    for (const TSpan& span : QuotedSpans)
        fields[span.Field] = std::string_view(Scratch).substr(span.Offset, span.Length);
    Blank = fields.size() == 1 && fields[0].empty() && QuotedSpans.empty();
    return pos;
}

// A field that opens with a quote; stops at its separator or line end. Text after the closing
// quote is kept as part of the field.
std::size_t TRecordParser::ParseQuoted(std::string_view text, std::size_t pos, std::size_t field)
{
    const std::size_t start = Scratch.size();
    const std::size_t size = text.size();
    ++pos;
    for (;;) {
        // Inside quotes: everything up to the next quote is the field's own.
        const void* quote = std::memchr(text.data() + pos, '"', size - pos);
        const std::size_t at = quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) : size;
        Scratch.append(text.data() + pos, at - pos);
        pos = at;
        if (pos >= size) break; // the quote is not closed in this text
        if (pos + 1 < size && text[pos + 1] == '"') {
            Scratch += '"';
            pos += 2;
            continue;
        }
        // Closed: the rest up to the separator or line end is kept as written.
        for (++pos; pos < size; ++pos) {
            const char c = text[pos];
            if (c == Separator || c == '\n' || c == '\r') break;
            Scratch += c;
        }
        break;
    }
    QuotedSpans.push_back({field, start, Scratch.size() - start});
    return pos;
}

std::size_t TRecordScanner::Scan(std::string_view text, bool complete)
{
    const char* const p = text.data();
    const std::size_t size = text.size();
    const char separator = Separator;
    std::size_t i = Scanned;
    TState state = State;
    // Without a quote in what is left, every line end ends a record: the ends are found without
    // looking at each byte, as most files have no quotes.
    if ((state == TState::FieldStart || state == TState::Plain) && i < size && !std::memchr(p + i, '"', size - i)) {
        const auto lineEndBefore = [&](std::size_t at) {
            while (at > i && p[at - 1] != '\n' && p[at - 1] != '\r') --at;
            return at;
        };
        const std::size_t last = lineEndBefore(size);
        if (last > i) {
            bool lastCr = false;
            Lines += CountLineEnds(text.substr(i, last - i), lastCr);
            Line = Lines + 1;
            if (last == size && p[last - 1] == '\r') {
                // An LF may follow the CR: the record before it is the last that surely ended.
                if (const std::size_t before = lineEndBefore(last - 1); before > i) End = RecordStart = before;
                state = TState::AfterCr;
            } else {
                End = RecordStart = last;
                state = last == size || p[size - 1] == separator ? TState::FieldStart : TState::Plain;
            }
        } else
            state = p[size - 1] == separator ? TState::FieldStart : TState::Plain;
        i = size;
    }
    while (i < size) {
        switch (state) {
        case TState::AfterCr:
            if (p[i] == '\n') ++i;
            End = RecordStart = i;
            state = TState::FieldStart;
            break;
        case TState::FieldStart:
            if (p[i] == '"') {
                ++i;
                state = TState::Quoted;
            } else
                state = TState::Plain;
            break;
        case TState::QuoteInQuotes:
            if (p[i] == '"') {
                ++i;
                state = TState::Quoted;
            } else
                state = TState::Plain;
            break;
        case TState::Quoted: {
            // Only a quote ends it; the line ends in it are counted. The opening quote lies before i.
            const void* quote = std::memchr(p + i, '"', size - i);
            const std::size_t stop = quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - p) : size;
            bool lastCr = p[i - 1] == '\r';
            Lines += CountLineEnds(text.substr(i, stop - i), lastCr);
            i = stop;
            if (i < size) {
                ++i;
                state = TState::QuoteInQuotes;
            }
            break;
        }
        case TState::Plain: {
            while (i < size && p[i] != separator && p[i] != '\n' && p[i] != '\r') ++i;
            if (i == size) break;
            const char c = p[i++];
            if (c == separator) {
                state = TState::FieldStart;
                break;
            }
            ++Lines;
            Line = Lines + 1;
            if (c == '\n') {
                End = RecordStart = i;
                state = TState::FieldStart;
            } else
                state = TState::AfterCr; // decided by the next byte: CR LF, or a CR alone
            break;
        }
        }
    }
    Scanned = i;
    if (complete && state != TState::Quoted) {
        if (state == TState::AfterCr || RecordStart < size) End = RecordStart = size;
        state = TState::FieldStart;
    }
    State = state;
    return End;
}

void TRecordScanner::Drop(std::size_t bytes)
{
    Scanned -= bytes;
    RecordStart -= bytes;
    End = End == std::string_view::npos || End <= bytes ? std::string_view::npos : End - bytes;
}

std::size_t LastRecordEnd(std::string_view text, char separator) { return TRecordScanner(separator).Scan(text, false); }
