// UTextEncoding: text in UTF-8 (with or without BOM) or GBK: which one a file is in, conversion
// between them in pieces, and a reader that gives a file's text as UTF-8 piece by piece.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// Converts between encodings (iconv names) in pieces; a sequence cut at the end of a piece waits
// for the next.
class TConverter
{
public:
    TConverter(const char* to, const char* from);
    ~TConverter();
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;
    bool Ok() const;

    // Appends the converted text to out; false on bytes that are not of the encoding.
    bool Convert(std::string_view in, std::string& out);
    // Whether no cut sequence is waiting.
    bool Finished() const { return Pending.empty(); }

private:
    void* Handle; // iconv_t, kept out of this header
    std::string Pending;
};

// Whether text is well-formed UTF-8. Text that is not complete (a piece of a longer input) may end
// in the middle of a character.
bool IsUtf8(std::string_view text, bool complete);

// UTF-8 text from a file, read in pieces, GBK converted; a BOM is dropped.
class TTextInput
{
public:
    static constexpr std::size_t PieceBytes = 1 << 18;

    explicit TTextInput(std::FILE* file) : File(file) {}

    // Detects the encoding from the first piece unless forced ("utf-8" or "gbk"; "" to detect), and
    // appends that piece to text (nothing for an empty input). False with error set when the input
    // cannot be read as that encoding.
    bool Start(const std::string& forced, std::string& text, std::string& error);
    // Appends the next piece to text; false at the end of the input or on an error (then set). An
    // input that ends inside a GBK character is an error, not a shorter text.
    bool Next(std::string& text, std::string& error);

private:
    bool ReadRaw();
    bool Take(std::string_view piece, std::string& text, std::string& error);

    std::FILE* File;
    std::string Raw;
    std::unique_ptr<TConverter> Gbk;
};

// UTF-8 text written in the chosen encoding: UTF-8 as it is, or GBK (as GB18030, its superset, so
// that every character has a form). A line that is not UTF-8 is written with "?" for each byte
// outside ASCII.
class TTextEncoder
{
public:
    explicit TTextEncoder(bool gbk);
    bool Ok() const { return !Gbk || Gbk->Ok(); }
    // Converts text, whole lines, in place.
    void Encode(std::string& text);

private:
    std::unique_ptr<TConverter> Gbk;
};
