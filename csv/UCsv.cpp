// UCsv: the record reader and where blocks of whole records end.
#include "csv/UCsv.h"

#include <cstring>

char GuessSeparator(std::string_view firstLine)
{
    const auto count = [&](char c) { return std::count(firstLine.begin(), firstLine.end(), c); };
    return count('\t') > count(',') ? '\t' : ',';
}

std::size_t TRecordParser::Parse(std::string_view text, std::size_t pos, std::vector<std::string_view>& fields)
{
    Spans.clear();
    Scratch.clear();
    LineEnded = false;
    const std::size_t size = text.size();
    const char separator = Separator;
    for (;;) {
        if (pos < size && text[pos] == '"') {
            pos = ParseQuoted(text, pos);
        } else {
            const std::size_t start = pos;
            while (pos < size && text[pos] != separator && text[pos] != '\n' && text[pos] != '\r') ++pos;
            Spans.push_back({start, pos - start, false});
        }
        if (pos >= size) break;
        const char end = text[pos++];
        if (end == separator) continue;
        if (end == '\r' && pos < size && text[pos] == '\n') ++pos;
        LineEnded = true;
        break;
    }
    Blank = Spans.size() == 1 && Spans[0].Length == 0 && !Spans[0].InScratch;
    fields.clear();
    for (const TSpan& span : Spans)
        fields.emplace_back((span.InScratch ? Scratch.data() : text.data()) + span.Offset, span.Length);
    return pos;
}

// A field that opens with a quote; stops at its separator or line end. Text after the closing
// quote is kept as part of the field.
std::size_t TRecordParser::ParseQuoted(std::string_view text, std::size_t pos)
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
    Spans.push_back({start, Scratch.size() - start, true});
    return pos;
}

std::size_t TRecordScanner::Scan(std::string_view text, bool complete)
{
    const char* const p = text.data();
    const std::size_t size = text.size();
    const char separator = Separator;
    std::size_t i = Scanned;
    TState state = State;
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
            for (; i < size && p[i] != '"'; ++i)
                if (p[i] == '\r' || (p[i] == '\n' && p[i - 1] != '\r')) ++Lines;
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
