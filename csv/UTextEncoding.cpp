// UTextEncoding: UTF-8 and GBK detection and conversion, through the C library's iconv.
#include "csv/UTextEncoding.h"

#include <iconv.h>

#include <cerrno>

namespace {

iconv_t Iconv(void* handle) { return static_cast<iconv_t>(handle); }
const iconv_t NoHandle = reinterpret_cast<iconv_t>(-1);

} // namespace

TConverter::TConverter(const char* to, const char* from) : Handle(iconv_open(to, from)) {}

TConverter::~TConverter()
{
    if (Ok()) iconv_close(Iconv(Handle));
}

bool TConverter::Ok() const { return Iconv(Handle) != NoHandle; }

bool TConverter::Convert(std::string_view in, std::string& out)
{
    Pending.append(in);
    char* source = Pending.data();
    std::size_t left = Pending.size();
    while (left > 0) {
        char buffer[16384];
        char* target = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(Iconv(Handle), &source, &left, &target, &room);
        out.append(buffer, static_cast<std::size_t>(target - buffer));
        if (done != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        if (errno == EINVAL) break; // cut sequence: keep it for the next piece
        return false;
    }
    Pending.erase(0, Pending.size() - left);
    return true;
}

bool IsUtf8(std::string_view text, bool complete)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0) return false;
        if (i + length > text.size()) return !complete;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

bool TTextInput::Start(const std::string& forced, std::string& text, std::string& error)
{
    if (!ReadRaw()) return true;
    std::string_view first = Raw;
    if (first.starts_with("\xEF\xBB\xBF")) first.remove_prefix(3);
    const bool gbk = forced.empty() ? !IsUtf8(first, std::feof(File)) : forced == "gbk";
    if (gbk) {
        // GB18030 reads every GBK file, and the characters GBK lacks as well.
        Gbk = std::make_unique<TConverter>("UTF-8", "GB18030");
        if (!Gbk->Ok()) return error = "this system cannot convert GBK", false;
    }
    return Take(first, text, error);
}

bool TTextInput::Next(std::string& text, std::string& error)
{
    if (ReadRaw()) return Take(Raw, text, error);
    // The converter holds a character cut by the end of the input: the file is cut short, or not GBK.
    if (Gbk && !Gbk->Finished()) error = "the input is neither UTF-8 nor GBK";
    return false;
}

bool TTextInput::ReadRaw()
{
    if (std::feof(File)) return false;
    Raw.resize(PieceBytes);
    Raw.resize(std::fread(Raw.data(), 1, Raw.size(), File));
    return !Raw.empty();
}

bool TTextInput::Take(std::string_view piece, std::string& text, std::string& error)
{
    if (!Gbk) return text.append(piece), true;
    if (!Gbk->Convert(piece, text)) return error = "the input is neither UTF-8 nor GBK", false;
    return true;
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
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + start, end - start);
        std::string piece;
        if (Gbk->Convert(line, piece))
            converted += piece;
        else {
            // The converter may hold part of the refused line: start afresh.
            Gbk = std::make_unique<TConverter>("GB18030", "UTF-8");
            for (const char c : line) converted += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        }
        start = end;
    }
    text.swap(converted);
}
