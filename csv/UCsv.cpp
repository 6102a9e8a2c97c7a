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
    for (;;) {
        if (pos < size && text[pos] == '"') {
            pos = ParseQuoted(text, pos);
        } else {
            const std::size_t start = pos;
            while (pos < size && text[pos] != Separator && text[pos] != '\n') ++pos;
            std::size_t end = pos;
            if (pos < size && text[pos] == '\n' && end > start && text[end - 1] == '\r') --end;
            Spans.push_back({start, end - start, false});
        }
        if (pos >= size) break;
        if (text[pos++] == '\n') {
            LineEnded = true;
            break;
        }
    }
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
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (quoted) {
            if (c != '"')
                Scratch += c;
            else if (pos + 1 < text.size() && text[pos + 1] == '"')
                Scratch += '"', ++pos;
            else
                quoted = false;
        } else if (c == '"' && Scratch.size() == start)
            quoted = true;
        else if (c == Separator || c == '\n')
            break;
        else if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            continue;
        else
            Scratch += c;
    }
    Spans.push_back({start, Scratch.size() - start, true});
    return pos;
}

std::size_t LastRecordEnd(std::string_view text, char separator)
{
    // Without quotes every line end ends a record; with them, a line end inside quotes belongs to
    // its field, so the text is read as the records are.
    if (std::memchr(text.data(), '"', text.size()) == nullptr) {
        const void* last = memrchr(text.data(), '\n', text.size());
        return last ? static_cast<std::size_t>(static_cast<const char*>(last) - text.data()) + 1
                    : std::string_view::npos;
    }
    TRecordParser parser(separator);
    std::vector<std::string_view> fields;
    std::size_t end = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = parser.Parse(text, pos, fields);
        if (parser.LineEnded) end = pos;
    }
    return end;
}
