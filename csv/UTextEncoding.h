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

    // Appends the converted text to out; false on bytes that are not of the encoding, out then
    // holding what comes before them.
    bool Convert(std::string_view in, std::string& out);
    // Whether no cut sequence is waiting.
    bool Finished() const { return Pending.empty(); }

private:
    void* Handle; // iconv_t, kept out of this header
    std::string Pending;
};

// How much of text, from its start, is well-formed UTF-8 (no overlong forms, surrogates or code
// points beyond U+10FFFF) in whole characters. cut: what follows is a character that the end of
// the text cuts short, well-formed as far as it goes.
std::size_t Utf8Length(std::string_view text, bool& cut);
// Whether text is well-formed UTF-8. Text that is not complete (a piece of a longer input) may end
// in the middle of a character.
bool IsUtf8(std::string_view text, bool complete);

// UTF-8 text from a file, read in pieces, GBK converted; a BOM is dropped. Unless forced, the
// encoding is decided by the first line that is not ASCII (a BOM says UTF-8): UTF-8 when that line
// is, else GBK. Every piece is checked in it, so that a file that changes its encoding part way is
// refused at the line where it does, rather than read as something else.
class TTextInput
{
public:
    static constexpr std::size_t PieceBytes = 1 << 18;

    // name: the file's path, or "standard input", for messages. forced: "utf-8" or "gbk"; "" to detect.
    TTextInput(std::FILE* file, std::string name, const std::string& forced = "");

    // Appends the next piece's text; false at the end of the input, or on an error (then set): the
    // input cannot be read, or holds bytes not of its encoding (the message names their line), or
    // ends inside a character.
    bool Next(std::string& text, std::string& error);

private:
    enum class TEncoding { Undecided, Utf8, Gbk };

    bool ReadRaw(std::string& error);
    bool TakeUtf8(std::string_view piece, std::string& text, std::string& error);
    bool TakeGbk(std::string_view piece, std::string& text, std::string& error);

    std::FILE* File;
    std::string Name;
    TEncoding Encoding = TEncoding::Undecided;
    bool Forced = false;
    bool Started = false;
    std::string Raw;
    std::string Carry; // UTF-8: a character cut by the end of the piece before
    std::unique_ptr<TConverter> Gbk;
    std::size_t Lines = 0; // line ends in the text given so far
    bool LastCr = false;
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
