// Fuzz target: the CSV record reader and writer. Random bytes as a CSV text: every record has at
// least one field and no more than its separators allow, and is blank only when it is a line end
// alone; the text fed in pieces to one record scanner, as the batch reads it, is cut into blocks
// where a scanner that starts afresh on the block would cut too, and the blocks (with what an
// unclosed quote leaves at the end) give the same records as the text read whole; and those records written by the CSV
// writer read back the same, whole and in blocks.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "csv/UCsv.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, char separator, std::size_t pieceBytes)
{
    std::fprintf(stderr, "property broken: %s\nseparator: %s, pieces of %zu bytes\ntext (%zu bytes):\n", what,
                 separator == '\t' ? "tab" : "comma", pieceBytes, text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n')
            std::fputs("\\n\n", stderr);
        else if (b >= 0x20 && b < 0x7F && b != '\\')
            std::fputc(b, stderr);
        else
            std::fprintf(stderr, "\\x%02X", b);
    }
    std::fputc('\n', stderr);
    std::abort();
}

struct TRead
{
    // The records, each field as its length, ":" and its bytes, each record closed by a line feed:
    // one string to compare, where a vector of strings would cost an allocation a field.
    std::string Records;
    std::size_t Count = 0;
    std::vector<std::size_t> LineEnds; // where each record that ends with its line end ends
};

// The records of text; with written given, each one also written there by the CSV writer.
TRead ReadWhole(std::string_view text, char separator, std::size_t pieceBytes, std::string* written = nullptr,
                bool crlf = false)
{
    TRecordParser parser(separator);
    std::vector<std::string_view> fields;
    TRead read;
    std::string scratch;
    TCsvWriter writer(written ? *written : scratch, separator);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        pos = parser.Parse(text, pos, fields);
        if (pos <= start || pos > text.size())
            Fail("Parse did not move on within the text", text, separator, pieceBytes);
        // A record ends with its line end, or with the text (an unclosed quote runs to the end).
        if (parser.LineEnded ? text[pos - 1] != '\n' && text[pos - 1] != '\r' : pos != text.size())
            Fail("a record ends neither with its line end nor with the text", text, separator, pieceBytes);
        const std::string_view record = text.substr(start, pos - start);
        if (parser.Blank != (record == "\n" || record == "\r" || record == "\r\n"))
            Fail("a record is blank but not a line end alone, or the other way round", text, separator, pieceBytes);
        const auto separators =
            static_cast<std::size_t>(std::count(text.begin() + start, text.begin() + pos, separator));
        if (fields.empty() || fields.size() > separators + 1)
            Fail("a record has more fields than its separators allow, or none", text, separator, pieceBytes);
        for (const std::string_view field : fields) {
            read.Records += std::to_string(field.size());
            read.Records += ':';
            read.Records += field;
        }
        read.Records += '\n';
        ++read.Count;
        if (parser.LineEnded) read.LineEnds.push_back(pos);
        if (!written) continue;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k) writer.Put(separator);
            writer.Field(fields[k]);
        }
        if (crlf) writer.Put('\r');
        writer.Put('\n');
    }
    if (written) writer.Finish();
    return read;
}

// As the batch reads: pieces are added and scanned by one scanner until a block of whole records
// ends, the block is read and the rest kept; the last piece ends the last block. Each block must end
// where the whole text's last record ending within it does (one ending with a CR at the end of the
// text so far waits: an LF may follow), and where a scanner that starts afresh on the text says.
std::string ReadInBlocks(std::string_view text, char separator, std::size_t pieceBytes, const TRead& whole)
{
    std::string records;
    std::string pending;
    std::size_t consumed = 0; // where pending starts in text
    TRecordScanner scanner(separator);
    for (std::size_t at = 0; at < text.size();) {
        pending += text.substr(at, pieceBytes);
        at = std::min(at + pieceBytes, text.size());
        const bool more = at < text.size();
        const std::size_t end = scanner.Scan(pending, !more);
        if (more) {
            std::size_t expected = std::string::npos;
            for (auto last = std::upper_bound(whole.LineEnds.begin(), whole.LineEnds.end(), at);
                 last != whole.LineEnds.begin() && *(last - 1) > consumed; --last)
                if (*(last - 1) < at || text[*(last - 1) - 1] != '\r') {
                    expected = *(last - 1) - consumed;
                    break;
                }
            if (end != expected)
                Fail("a block does not end where the last whole record does", text, separator, pieceBytes);
            if (end != LastRecordEnd(pending, separator))
                Fail("the scanner kept across pieces ends a block elsewhere than one started afresh", text, separator,
                     pieceBytes);
        }
        if (end == std::string::npos) continue;
        records += ReadWhole(std::string_view(pending).substr(0, end), separator, pieceBytes).Records;
        pending.erase(0, end);
        scanner.Drop(end);
        consumed += end;
    }
    // The line the scanner names is the one the last record starts on: the unclosed one, or the one
    // after the last line end that ended a record.
    std::size_t lines = 0;
    const std::size_t upTo = !pending.empty() ? consumed : whole.LineEnds.empty() ? 0 : whole.LineEnds.back();
    for (std::size_t k = 0; k < upTo; ++k)
        lines += text[k] == '\r' || (text[k] == '\n' && (k == 0 || text[k - 1] != '\r'));
    if (scanner.RecordLine() != lines + 1)
        Fail("the scanner names another line than the one its record starts on", text, separator, pieceBytes);
    // What is left is a record whose quote is not closed (the batch refuses it); the parser runs
    // it to the end of the text.
    if (!pending.empty()) {
        if (!scanner.InQuotes()) Fail("text is left after the last block, outside quotes", text, separator, pieceBytes);
        records += ReadWhole(pending, separator, pieceBytes).Records;
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char separator = input.ConsumeBool() ? '\t' : ',';
    const auto piece = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const bool crlf = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    // Comparing with a scanner started afresh reads each block's text again for every piece: at most
    // 256 pieces.
    const std::size_t pieceBytes = std::max(piece, text.size() / 256 + 1);

    std::string written;
    const TRead whole = ReadWhole(text, separator, pieceBytes, &written, crlf);
    if (ReadInBlocks(text, separator, pieceBytes, whole) != whole.Records)
        Fail("the text read in blocks gives other records than read whole", text, separator, pieceBytes);

    const TRead back = ReadWhole(written, separator, pieceBytes);
    if (back.Records != whole.Records) Fail("written records read back otherwise", written, separator, pieceBytes);
    if (back.LineEnds.size() != back.Count) Fail("a written record lost its line end", written, separator, pieceBytes);
    if (ReadInBlocks(written, separator, pieceBytes, back) != whole.Records)
        Fail("written records read in blocks give other records", written, separator, pieceBytes);
    return 0;
}
