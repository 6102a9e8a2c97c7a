// UTextEncoding: UTF-8 and GBK detection and conversion, through the C library's iconv.
#include "csv/UTextEncoding.h"

#include "csv/UCsv.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// The header keeps the handle as void*; this turns it back into iconv's type.
iconv_t Iconv(void* handle) { return static_cast<iconv_t>(handle); }
// The value iconv_open gives when it cannot open a conversion.
const iconv_t NoHandle = reinterpret_cast<iconv_t>(-1);

} // namespace

// The handle may be the failed value; Ok tells, and Convert is only meaningful after Ok says true.
TConverter::TConverter(const char* to, const char* from) : Handle(iconv_open(to, from)) {}

TConverter::~TConverter()
{
    if (Ok()) iconv_close(Iconv(Handle));
}

bool TConverter::Ok() const { return Iconv(Handle) != NoHandle; }

// Bytes a previous call left cut inside a sequence sit in Pending and are joined to the new input,
// so iconv sees the sequence whole.
bool TConverter::Convert(std::string_view in, std::string& out)
{
    Pending.append(in);
    char* source = Pending.data();
    std::size_t left = Pending.size();
    while (left > 0) {
        char buffer[16384];
        char* target = buffer;
        std::size_t room = sizeof buffer;
        // iconv advances source and target and lowers left and room; what it wrote is appended
        // even when it stops with an error.
        const std::size_t done = iconv(Iconv(Handle), &source, &left, &target, &room);
        out.append(buffer, static_cast<std::size_t>(target - buffer));
        if (done != static_cast<std::size_t>(-1)) continue;
        // E2BIG only means the 16384-byte buffer filled: the loop converts the rest after
        // appending it.
        if (errno == E2BIG) continue;
        if (errno == EINVAL) break; // cut sequence: keep it for the next piece
        return false;
    }
    // Drops what iconv consumed and keeps the cut sequence: with 10 bytes pending and 1 left, 9
    // are erased and 1 waits.
    Pending.erase(0, Pending.size() - left);
    return true;
}

namespace {

// How many bytes at the start of text are ASCII, eight at a time.
std::size_t AsciiLength(std::string_view text)
{
    // Whole words are skipped while none of their eight bytes has its top bit; the byte loop then
    // finds the exact first non-ASCII byte inside the word that stopped.
    std::size_t i = 0;
    for (std::uint64_t word = 0; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    while (i < text.size() && !(text[i] & 0x80)) ++i;
    return i;
}

} // namespace

std::size_t Utf8Length(std::string_view text, bool& cut)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    cut = false;
    while (i < size) {
        // Most text is ASCII: eight bytes at a time, up to the first that is not.
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            const std::uint64_t high = word & 0x8080808080808080ULL;
            if (high == 0) {
                i += 8;
                continue;
            }
            // On little-endian machines the lowest set high bit is the first non-ASCII byte: a top
            // bit in byte 3 gives countr_zero 31, and 31 / 8 = 3. Elsewhere the byte checks below
            // step to it one byte at a time.
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<std::size_t>(std::countr_zero(high)) / 8;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The lead byte narrows the second byte's range: E0 needs A0 and up (no overlong forms),
        // ED at most 9F (no surrogates), F0 at least 90, F4 at most 8F (nothing past U+10FFFF).
        // C0, C1 and F5 and above fall to the else and end the valid text.
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3, low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4, low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        else
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            // The text ends before the character does: the length stops at its lead byte so the
            // caller can keep those bytes for the next piece.
            if (i + k == size) {
                cut = true;
                return i;
            }
            const unsigned char d = p[i + k];
            if (d < (k == 1 ? low : 0x80) || d > (k == 1 ? high : 0xBF)) return i;
        }
        i += length;
    }
    return i;
}

bool IsUtf8(std::string_view text, bool complete)
{
    bool cut = false;
    // A character cut at the end is accepted only while more text is still to come.
    return Utf8Length(text, cut) == text.size() || (cut && !complete);
}

namespace {

const std::string_view Bom = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The line of text around byte `at`, as far as the text holds it.
std::string_view LineAround(std::string_view text, std::size_t at)
{
    // Goes back and forward to the nearest CR or LF, so the line may be cut where the text ends.
    std::size_t start = at;
    while (start > 0 && !IsLineEnd(text[start - 1])) --start;
    std::size_t end = at;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    return text.substr(start, end - start);
}

bool IsGbk(std::string_view text)
{
    // A trial conversion of the whole text, used only to word the error message; false too when
    // the system cannot convert GB18030.
    TConverter converter("UTF-8", "GB18030");
    std::string out;
    return converter.Ok() && converter.Convert(text, out);
}

} // namespace

TTextInput::TTextInput(std::FILE* file, std::string name, const std::string& forced)
    : File(file), Name(std::move(name)), Forced(!forced.empty())
{
    // Only these two names set the encoding; anything else leaves it to detection.
    if (forced == "utf-8") Encoding = TEncoding::Utf8;
    if (forced == "gbk") Encoding = TEncoding::Gbk;
}

bool TTextInput::Next(std::string& text, std::string& error)
{
    if (!ReadRaw(error)) {
        // A character still cut at the end: the file is cut short, or not in its encoding.
        const bool cutUtf8 = !Carry.empty(), cutGbk = Gbk && !Gbk->Finished();
        // An empty error means the input simply ended; a character still waiting in Carry or in
        // the converter then means it ended inside one.
        if (error.empty() && (cutUtf8 || cutGbk))
            error = std::string("the input ends inside a ") + (cutUtf8 ? "UTF-8" : "GBK") + " character, on line " +
                    std::to_string(Lines + 1);
        return false;
    }
    std::string_view piece = Raw;
    if (!Started) {
        Started = true;
        // Only the first piece can hold the BOM; it is dropped even when an encoding is forced,
        // but decides UTF-8 only when none is.
        if (piece.starts_with(Bom)) {
            piece.remove_prefix(Bom.size());
            if (!Forced) Encoding = TEncoding::Utf8;
        }
    }
    if (Encoding == TEncoding::Undecided) {
        // ASCII reads the same in both: the first line with other bytes decides.
        const std::size_t at = AsciiLength(piece);
        // An all-ASCII piece is the same text in either encoding: it is passed on and the decision
        // waits for a later piece.
        if (at == piece.size()) {
            text.append(piece);
            Lines += CountLineEnds(piece, LastCr);
            return true;
        }
        const std::string_view line = LineAround(piece, at);
        // A line cut inside a character by the end of the piece is UTF-8 as far as it goes; cut by
        // the end of the file, it is a UTF-8 file cut short if a whole character came before.
        bool cut = false;
        const std::size_t valid = Utf8Length(line, cut);
        const bool lineEndsPiece = line.data() + line.size() == piece.data() + piece.size();
        const bool wholeBefore = std::any_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(valid),
                                             [](char c) { return c & 0x80; });
        // UTF-8 when the whole line is; or when it is cut only by the piece's end and the file
        // goes on; or, at the end of the file, when a whole non-ASCII character came before the
        // cut. Every other line decides GBK.
        Encoding = valid == line.size() || (cut && lineEndsPiece && (!std::feof(File) || wholeBefore)) ? TEncoding::Utf8
                                                                                                       : TEncoding::Gbk;
    }
    if (Encoding == TEncoding::Utf8) return TakeUtf8(piece, text, error);
    if (!Gbk) {
        // GB18030 reads every GBK file, and the characters GBK lacks as well.
        Gbk = std::make_unique<TConverter>("UTF-8", "GB18030");
        if (!Gbk->Ok()) return error = "this system cannot convert GBK", false;
    }
    return TakeGbk(piece, text, error);
}

bool TTextInput::ReadRaw(std::string& error)
{
    // After a short read reached the end, no further read is tried.
    if (std::feof(File)) return false;
    Raw.resize(PieceBytes);
    // Keeps only the bytes actually read; none means the end of the input.
    Raw.resize(std::fread(Raw.data(), 1, Raw.size(), File));
    if (std::ferror(File)) {
        error = "cannot read " + Name + ": " + std::strerror(errno);
        return false;
    }
    return !Raw.empty();
}

bool TTextInput::TakeUtf8(std::string_view piece, std::string& text, std::string& error)
{
    const auto bad = [&](std::string_view good, std::string_view line) {
        bool lastCr = LastCr;
        // The line number counts the line ends before the bad bytes, using a copy of LastCr so
        // that the state stays as it was.
        const std::string number = std::to_string(Lines + CountLineEnds(good, lastCr) + 1);
        error = Forced        ? "line " + number + " is not UTF-8 (--input-encoding utf-8)"
                : IsGbk(line) ? "line " + number + " is GBK, but the text before it is UTF-8"
                              : "line " + number + " is neither UTF-8 nor GBK";
        return false;
    };
    bool cut = false;
    // First the character the piece before cut short.
    if (!Carry.empty()) {
        const auto lead = static_cast<unsigned char>(Carry[0]);
        // Carry only holds the start of a well-formed character, so its lead byte is C2 or above;
        // with E4 B8 kept, length is 3 and one byte is taken from the piece.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::size_t taken = std::min(length - Carry.size(), piece.size());
        Carry.append(piece.substr(0, taken));
        piece.remove_prefix(taken);
        if (Utf8Length(Carry, cut) != Carry.size()) {
            // Still cut: the piece was too short to finish it, and it keeps waiting in Carry.
            if (cut) return true;
            return bad({}, LineAround(Carry + std::string(piece.substr(0, 16)), 0));
        }
        text += Carry;
        // The finished character is counted too, so LastCr no longer says a CR came last.
        Lines += CountLineEnds(Carry, LastCr);
        Carry.clear();
    }
    const std::size_t valid = Utf8Length(piece, cut);
    if (valid < piece.size() && !cut) return bad(piece.substr(0, valid), LineAround(piece, valid));
    text.append(piece.substr(0, valid));
    Lines += CountLineEnds(piece.substr(0, valid), LastCr);
    // What is left after the valid part is the cut character, or nothing.
    Carry.assign(piece.substr(valid));
    return true;
}

bool TTextInput::TakeGbk(std::string_view piece, std::string& text, std::string& error)
{
    const std::size_t before = text.size();
    const bool done = Gbk->Convert(piece, text);
    // On failure this holds only what was converted before the refused bytes, so the line number
    // points at their line.
    const std::string_view added = std::string_view(text).substr(before);
    if (done) {
        Lines += CountLineEnds(added, LastCr);
        return true;
    }
    bool lastCr = LastCr;
    const std::string number = std::to_string(Lines + CountLineEnds(added, lastCr) + 1);
    error = Forced ? "line " + number + " is not GBK (--input-encoding gbk)"
                   : "line " + number + " is neither UTF-8 nor GBK";
    return false;
}

TTextEncoder::TTextEncoder(bool gbk)
{
    if (gbk) Gbk = std::make_unique<TConverter>("GB18030", "UTF-8");
}

void TTextEncoder::Encode(std::string& text)
{
    if (!Gbk) return;
    std::string converted;
    std::size_t start = 0;
    while (start < text.size()) {
        // Split after each LF, so a line that cannot be converted spoils only itself; the last
        // part may have no LF.
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + start, end - start);
        std::string piece;
        if (Gbk->Convert(line, piece))
            converted += piece;
        else {
            // The converter may hold part of the refused line: start afresh.
            Gbk = std::make_unique<TConverter>("GB18030", "UTF-8");
            // ASCII is kept as it is, every other byte becomes "?".
            for (const char c : line) converted += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        }
        start = end;
    }
    text.swap(converted);
}
