// Text encodings: which one a file is in, GBK converted both ways, a file read in pieces.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "csv/UTextEncoding.h"

namespace {

// Put before some inputs to show that a leading byte-order mark is dropped from the text read, and
// that it counts as UTF-8 text before any later line.
const std::string Bom = "\xEF\xBB\xBF";
// 甲 and 年终奖金 in GBK.
const std::string GbkJia = "\xBC\xD7";
// Eight bytes, two for each character. Together with GbkJia it builds the GBK inputs and the
// expected GBK outputs below.
const std::string GbkAward = "\xC4\xEA\xD6\xD5\xBD\xB1\xBD\xF0";

// One input to IsUtf8. Text is a C string, so no case can hold a zero byte.
struct Utf8Case
{
    const char* Name;
    const char* Text;
    // True when Text ends the file. False when Text is one piece and more bytes may follow it.
    bool Complete;
    bool IsUtf8;
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Check, WellFormed)
{
    const Utf8Case& c = GetParam();
    // A sequence cut at the end passes only when Complete is false. The same text ending in two of
    // three bytes is true as a piece and false as a file end. Bytes that can never begin or
    // continue a valid sequence fail either way, as in GbkCutIsStillGbk.
    EXPECT_EQ(IsUtf8(c.Text, c.Complete), c.IsUtf8);
}

// Each case is named by its Name field, so every Name must be unique and usable as a test name.
// The last two cases put the bad or cut byte straight after eight ASCII bytes.
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Check,
                         ::testing::Values(Utf8Case{"Ascii", "income,golds\r\n", true, true},
                                           Utf8Case{"Empty", "", true, true},
                                           Utf8Case{"TwoThreeFourBytes", "\xC2\xA9 甲 \xF0\x9F\x98\x80", true, true},
                                           Utf8Case{"Bom",
                                                    "\xEF\xBB\xBF"
                                                    "a",
                                                    true, true},
                                           Utf8Case{"CutAtTheEndOfAPiece", "a,甲\xE7\x94", false, true},
                                           Utf8Case{"CutAtTheEndOfTheFile", "a,甲\xE7\x94", true, false},
                                           Utf8Case{"CutFourByteOfAPiece", "\xF0\x9F", false, true},
                                           Utf8Case{"Gbk", "\xBC\xD7,10000", true, false},
                                           Utf8Case{"GbkCutIsStillGbk", "a,\xC4\xEA\xD6", false, false},
                                           Utf8Case{"LoneContinuation", "a\x80", false, false},
                                           Utf8Case{"MissingContinuation",
                                                    "\xE7\x94"
                                                    "a",
                                                    true, false},
                                           Utf8Case{"LeadBeyondFourBytes", "\xF8\x88\x80\x80\x80", true, false},
                                           // Forms that decode to a character but are not UTF-8.
                                           Utf8Case{"OverlongSlash", "\xC0\xAF", true, false},
                                           Utf8Case{"OverlongThreeBytes", "\xE0\x9F\xBF", true, false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", true, false},
                                           Utf8Case{"BeyondU10FFFF", "\xF4\x90\x80\x80", true, false},
                                           Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true, true},
                                           // Past the eight ASCII bytes taken at a time.
                                           Utf8Case{"AfterEightAscii", "abcdefgh\x80", true, false},
                                           Utf8Case{"CutAfterEightAscii", "abcdefgh\xE7", false, true}),
                         [](const auto& p) { return std::string(p.param.Name); });

// gbk is 25 bytes, so cut takes every value from 0 to 25. That makes 26 splits, including an empty
// first or last piece and cuts inside each two-byte character. Finished checks that no half
// character is still held at the end.
TEST(Converter, GbkToUtf8InAnyPiecesAndBack)
{
    const std::string gbk = GbkAward + "," + GbkJia + "\r\n24000,5000\r\n";
    const std::string utf8 = "年终奖金,甲\r\n24000,5000\r\n";
    for (std::size_t cut = 0; cut <= gbk.size(); ++cut) {
        // A new converter for each cut, so no held byte carries over from the previous split.
        TConverter toUtf8("UTF-8", "GB18030");
        ASSERT_TRUE(toUtf8.Ok());
        std::string out;
        // Convert appends to out, so the two calls together must give the whole text.
        EXPECT_TRUE(toUtf8.Convert(gbk.substr(0, cut), out));
        EXPECT_TRUE(toUtf8.Convert(gbk.substr(cut), out));
        EXPECT_TRUE(toUtf8.Finished());
        EXPECT_EQ(out, utf8) << "cut after " << cut << " bytes";
    }
    // The reverse direction in one call must return exactly the bytes that were converted above.
    TConverter toGbk("GB18030", "UTF-8");
    std::string back;
    EXPECT_TRUE(toGbk.Convert(utf8, back));
    EXPECT_EQ(back, gbk);
}

TEST(Converter, CutCharacterWaitsAndBadBytesFail)
{
    TConverter toUtf8("UTF-8", "GB18030");
    std::string out;
    // The lone lead byte is held back rather than failed: only "a" comes out, and Finished stays
    // false until the next call completes the character.
    EXPECT_TRUE(toUtf8.Convert("a\xBC", out));
    EXPECT_EQ(out, "a");
    EXPECT_FALSE(toUtf8.Finished());
    EXPECT_TRUE(toUtf8.Convert("\xD7", out));
    EXPECT_EQ(out, "a甲");
    EXPECT_TRUE(toUtf8.Finished());
    // A byte that cannot start a GB18030 character makes Convert return false.
    EXPECT_FALSE(toUtf8.Convert("\xFF", out));

    TConverter toGbk("GB18030", "UTF-8");
    // A continuation byte with no lead byte before it fails conversion from UTF-8.
    EXPECT_FALSE(toGbk.Convert("a\x80", out));
}

// A file of the given bytes, read to its end: the text, or the error.
struct TRead
{
    std::string Text;
    std::string Error;
};

// Writes the bytes to a temporary file, rewinds it, and calls Next until it returns false. The
// text is whatever Next gave, and the error is its message. An empty forced lets the reader detect
// the encoding.
TRead ReadFile(const std::string& bytes, const std::string& forced = "")
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    EXPECT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    // input is declared after file, so it is destroyed before fclose runs.
    TTextInput input(file.get(), "pay.csv", forced);
    TRead read;
    while (input.Next(read.Text, read.Error)) {
    }
    return read;
}

// One file to read. Forced is the encoding to insist on, or empty to detect one. Text is checked
// only when Error is expected to be empty.
struct InputCase
{
    const char* Name;
    std::string Bytes;
    const char* Forced;
    std::string Text;
    const char* Error;
};

class ReadInput : public ::testing::TestWithParam<InputCase>
{
};

TEST_P(ReadInput, TextOrError)
{
    const InputCase& c = GetParam();
    const TRead read = ReadFile(c.Bytes, c.Forced);
    EXPECT_EQ(read.Error, c.Error);
    // After an error, the text read so far is left unchecked.
    if (read.Error.empty()) {
        EXPECT_EQ(read.Text, c.Text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadInput,
    ::testing::Values(
        InputCase{"Empty", "", "", "", ""}, InputCase{"Utf8", "年终奖金\r\n24000\r\n", "", "年终奖金\r\n24000\r\n", ""},
        InputCase{"Utf8BomDropped", Bom + "甲,1\n", "", "甲,1\n", ""}, InputCase{"OnlyABom", Bom, "", "", ""},
        InputCase{"GbkDetected", GbkAward + "\r\n24000\r\n", "", "年终奖金\r\n24000\r\n", ""},
        InputCase{"GbkForced", "a," + GbkJia + "\n", "gbk", "a,甲\n", ""},
        InputCase{"AsciiDetectedAsUtf8", "income\n10000\n", "", "income\n10000\n", ""},
        // ASCII reads alike in both: the first line that is not decides, wherever it is.
        InputCase{"GbkAfterAsciiLines", "note\nx\n" + GbkJia + "\n", "", "note\nx\n甲\n", ""},
        // The rest of the file is checked in the encoding its first such line chose: never read as
        // the other, never passed on as bytes that are not UTF-8.
        InputCase{"GbkLineAfterUtf8", "甲\n" + GbkJia + "\n", "", "", "line 2 is GBK, but the text before it is UTF-8"},
        InputCase{"GbkLineAfterBom", Bom + "a\n" + GbkJia + "\n", "", "",
                  "line 2 is GBK, but the text before it is UTF-8"},
        InputCase{"LinesEndedByCrAndCrLf", "甲\r\r\nb\r" + GbkJia, "", "",
                  "line 4 is GBK, but the text before it is UTF-8"},
        InputCase{"Utf8ForcedRefusesOtherBytes", "a,\n" + GbkJia + "\n", "utf-8", "",
                  "line 2 is not UTF-8 (--input-encoding utf-8)"},
        InputCase{"GbkForcedRefusesOtherBytes", "a\n\xFF\n", "gbk", "", "line 2 is not GBK (--input-encoding gbk)"},
        InputCase{"NeitherUtf8NorGbk", "a,\xFF\n", "", "", "line 1 is neither UTF-8 nor GBK"},
        InputCase{"EndsInsideAGbkCharacter", GbkAward + "\n" + GbkJia.substr(0, 1), "", "",
                  "the input ends inside a GBK character, on line 2"},
        InputCase{"EndsInsideAUtf8Character", "甲\n\n甲\xE7\x94", "", "",
                  "the input ends inside a UTF-8 character, on line 3"},
        InputCase{"EndsWithALeadByte", "a\n甲\xE7", "", "", "the input ends inside a UTF-8 character, on line 2"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(ReadInput, EveryPieceIsChecked)
{
    // UTF-8 text longer than a piece, then a GBK line: refused at its line, far past the first piece.
    std::string utf8;
    // Each row is 10 bytes and is counted, so the line after the last row is line lines + 1.
    std::size_t lines = 0;
    while (utf8.size() < 3 * TTextInput::PieceBytes) utf8 += "甲,10000\n", ++lines;
    const TRead mixed = ReadFile(utf8 + "x," + GbkJia + "\n");
    EXPECT_EQ(mixed.Error, "line " + std::to_string(lines + 1) + " is GBK, but the text before it is UTF-8");
    // A lead byte cut by the end of the file, past the first piece.
    EXPECT_EQ(ReadFile(utf8 + "\xE7").Error,
              "the input ends inside a UTF-8 character, on line " + std::to_string(lines + 1));
    // ASCII longer than a piece, then GBK: read as GBK, not passed on as its bytes.
    std::string ascii;
    while (ascii.size() < 2 * TTextInput::PieceBytes) ascii += "x,10000\r\n";
    // The ASCII lines fill at least two pieces before the first GBK byte. The GBK choice made
    // there must still convert that line, and the ASCII before it reads the same either way.
    const TRead late = ReadFile(ascii + GbkJia + ",1\r\n");
    EXPECT_EQ(late.Error, "");
    // Comparing with == keeps a failure from printing both texts, which are several pieces long.
    EXPECT_TRUE(late.Text == ascii + "甲,1\r\n") << "the GBK line is not read as GBK";
}

TEST(ReadInput, AFolderIsAReadError)
{
    // Opening the root folder for reading succeeds, so the failure comes from reading. The message
    // joins the given name with the system's error text.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> folder(std::fopen("/", "rb"), std::fclose);
    ASSERT_NE(folder, nullptr);
    TTextInput input(folder.get(), "/");
    std::string text, error;
    EXPECT_FALSE(input.Next(text, error));
    EXPECT_EQ(error, "cannot read /: Is a directory");
}

// A header, padded by pad, then as many rows as reach past the second piece, for rows of 6 bytes or more.
std::string RowsFile(std::size_t pad, const std::string& row)
{
    // The header is 13 + pad bytes. With 2 * PieceBytes / 6 rows of at least 6 bytes each, the
    // rows alone fall at most 5 bytes short of two pieces, and the header takes the file past
    // that.
    std::string text = "note" + std::string(pad, '_') + ",income\r\n";
    for (std::size_t k = 0; k < 2 * TTextInput::PieceBytes / 6; ++k) text += row;
    return text;
}

// The header's padding that puts a character of the rows (in the file's encoding) across the end
// of the first piece.
std::size_t StraddlingPad(const std::string& row, const std::string& character)
{
    // Each extra byte of padding shifts every row one byte later. Since the rows repeat every
    // row.size() bytes, some pad below row.size() places a character across the boundary. rfind
    // finds the last character starting at or before byte PieceBytes - 1. With a 3-byte character
    // starting at PieceBytes - 2, it ends at PieceBytes + 1, which is past the boundary.
    for (std::size_t pad = 0; pad < row.size(); ++pad) {
        const std::string text = RowsFile(pad, row);
        const std::size_t at = text.rfind(character, TTextInput::PieceBytes - 1);
        if (at != std::string::npos && at + character.size() > TTextInput::PieceBytes) return pad;
    }
    // ADD_FAILURE records the failure without stopping, and returning 0 lets the caller still run
    // its read.
    ADD_FAILURE() << "no padding puts a character across the piece boundary";
    return 0;
}

struct StraddleCase
{
    const char* Name;
    std::string Row, Character, Utf8Row;
};

class PieceBoundary : public ::testing::TestWithParam<StraddleCase>
{
};

TEST_P(PieceBoundary, CharacterAcrossPiecesReadsWhole)
{
    const StraddleCase& c = GetParam();
    // The padding is worked out on the file's own bytes, so the shorter GBK rows get their own
    // offset. The expected text is the same layout with the row written in UTF-8.
    const std::size_t pad = StraddlingPad(c.Row, c.Character);
    const TRead read = ReadFile(RowsFile(pad, c.Row));
    EXPECT_EQ(read.Error, "");
    EXPECT_TRUE(read.Text == RowsFile(pad, c.Utf8Row)) << "the text read differs from the file's";
}

INSTANTIATE_TEST_SUITE_P(Encodings, PieceBoundary,
                         ::testing::Values(StraddleCase{"Utf8Lf", "甲,10000\n", "甲", "甲,10000\n"},
                                           StraddleCase{"Utf8CrLf", "甲,10000\r\n", "甲", "甲,10000\r\n"},
                                           StraddleCase{"Utf8FourBytes", "\xF0\x9F\x98\x80,1\n", "\xF0\x9F\x98\x80",
                                                        "\xF0\x9F\x98\x80,1\n"},
                                           StraddleCase{"GbkLf", GbkJia + ",10000\n", GbkJia, "甲,10000\n"},
                                           StraddleCase{"GbkCrLf", GbkJia + ",10000\r\n", GbkJia, "甲,10000\r\n"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Gbk chooses GBK output; otherwise the UTF-8 text is kept as it is. Written is the expected
// bytes.
struct EncodeCase
{
    const char* Name;
    bool Gbk;
    std::string Utf8, Written;
};

class Encode : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(Encode, Lines)
{
    const EncodeCase& c = GetParam();
    TTextEncoder encoder(c.Gbk);
    ASSERT_TRUE(encoder.Ok());
    std::string text = c.Utf8;
    // Encode rewrites text in place.
    encoder.Encode(text);
    EXPECT_EQ(text, c.Written);
}

INSTANTIATE_TEST_SUITE_P(
    Output, Encode,
    ::testing::Values(EncodeCase{"Utf8AsItIs", false, "年终奖金,甲\r\n", "年终奖金,甲\r\n"},
                      EncodeCase{"Gbk", true, "年终奖金,甲\r\n24000\r\n", GbkAward + "," + GbkJia + "\r\n24000\r\n"},
                      // A line that is not UTF-8 is written with "?"; the lines after it convert as before.
                      EncodeCase{"BadLineAsQuestionMarks", true, "甲\r\na\xBC\xD7," + std::string("甲") + "\r\n甲\r\n",
                                 GbkJia + "\r\na??,???\r\n" + GbkJia + "\r\n"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(Encode, GbkWrittenReadsBackDetected)
{
    const std::string utf8 = "收入金额,备注\r\n5000,\"甲,乙\"\r\n";
    std::string gbk = utf8;
    TTextEncoder(true).Encode(gbk);
    // The encoding must change the bytes, so the read below cannot pass just by taking UTF-8 as it
    // is. The quoted field keeps a comma inside the data.
    EXPECT_NE(gbk, utf8);
    const TRead read = ReadFile(gbk);
    EXPECT_EQ(read.Error, "");
    EXPECT_EQ(read.Text, utf8);
}

} // namespace
