// CSV records: what the reader makes of a text, what the writer writes, and where blocks of whole
// records end.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "csv/UCsv.h"

namespace {

using TRecords = std::vector<std::vector<std::string>>;

// Every record of text, the fields copied out (a quoted field lives in the parser until the next Parse).
TRecords ReadAll(std::string_view text, char separator)
{
    TRecordParser parser(separator);
    std::vector<std::string_view> fields;
    TRecords records;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = parser.Parse(text, pos, fields);
        records.emplace_back(fields.begin(), fields.end());
    }
    return records;
}

struct RecordCase
{
    const char* Name;
    char Separator;
    const char* Text;
    TRecords Records;
};

class ReadRecords : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(ReadRecords, Fields)
{
    const RecordCase& c = GetParam();
    EXPECT_EQ(ReadAll(c.Text, c.Separator), c.Records);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, ReadRecords,
    ::testing::Values(RecordCase{"Lf", ',', "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                      RecordCase{"CrLf", ',', "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                      RecordCase{"MixedLineEnds", ',', "a,b\r\nc,d\ne\r\n", {{"a", "b"}, {"c", "d"}, {"e"}}},
                      RecordCase{"NoLastLineEnd", ',', "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                      RecordCase{"EmptyFields", ',', ",\r\n,,x\n", {{"", ""}, {"", "", "x"}}},
                      RecordCase{"BlankLinesAreOneEmptyField", ',', "a\n\nb\r\n\r\n", {{"a"}, {""}, {"b"}, {""}}},
                      RecordCase{"SeparatorInQuotes", ',', "\"a,b\",c\n", {{"a,b", "c"}}},
                      RecordCase{"DoubledQuotes", ',', "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
                      RecordCase{"OnlyADoubledQuote", ',', "\"\"\"\"\n", {{"\""}}},
                      RecordCase{"EmptyQuoted", ',', "\"\",x\n", {{"", "x"}}},
                      RecordCase{"LfInQuotes", ',', "\"two\nlines\",x\n", {{"two\nlines", "x"}}},
                      RecordCase{"CrLfInQuotes", ',', "\"two\r\nlines\",x\r\ny\r\n", {{"two\r\nlines", "x"}, {"y"}}},
                      RecordCase{"QuotedLastFieldThenCrLf", ',', "x,\"a\"\r\n\"b\"\r\n", {{"x", "a"}, {"b"}}},
                      RecordCase{"QuoteInsidePlainField", ',', "x\"y,z\n", {{"x\"y", "z"}}},
                      RecordCase{"TextAfterClosingQuoteKept", ',', "\"ab\"cd,e\n", {{"abcd", "e"}}},
                      // A CR alone ends a line, as in spreadsheets' "CSV (Macintosh)" files; inside
                      // quotes it is the field's own.
                      RecordCase{"LoneCrEndsARecord", ',', "a\rb,c\r\n", {{"a"}, {"b", "c"}}},
                      RecordCase{
                          "CrLineEnds", ',', "income,golds\r10000,1000\r", {{"income", "golds"}, {"10000", "1000"}}},
                      RecordCase{"CrAfterClosingQuote", ',', "\"a\"\rb\r", {{"a"}, {"b"}}},
                      RecordCase{"CrInQuotes", ',', "\"a\rb\",c\r", {{"a\rb", "c"}}},
                      RecordCase{"CrThenCrLf", ',', "a\r\r\nb", {{"a"}, {""}, {"b"}}},
                      RecordCase{"UnclosedQuoteRunsToTheEnd", ',', "\"abc,d\ne\n", {{"abc,d\ne\n"}}},
                      RecordCase{"Tabs", '\t', "a b\t\"c\td\"\r\n", {{"a b", "c\td"}}},
                      RecordCase{"CommaInTabFile", '\t', "1,5\t2\n", {{"1,5", "2"}}},
                      RecordCase{"Utf8Fields", ',', "甲,\"乙,丙\"\n", {{"甲", "乙,丙"}}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(ReadRecords, OnlyANothingLineIsBlank)
{
    // A blank line may be skipped; a quoted empty field is a record of its own.
    const struct
    {
        const char* Text;
        bool Blank;
    } cases[] = {{"\n", true}, {"\r\n", true}, {"\r", true}, {"\"\"\n", false}, {" \n", false}, {",\n", false}};
    for (const auto& c : cases) {
        TRecordParser parser(',');
        std::vector<std::string_view> fields;
        const std::string text = std::string(c.Text) + "x\n";
        parser.Parse(text, 0, fields);
        EXPECT_EQ(parser.Blank, c.Blank) << '"' << c.Text << '"';
    }
}

TEST(ReadRecords, LineEndedTellsAWholeRecordFromACutOne)
{
    TRecordParser parser(',');
    std::vector<std::string_view> fields;
    const std::string_view text = "a,b\r\n\"c\nd\",e";
    std::size_t pos = parser.Parse(text, 0, fields);
    EXPECT_EQ(pos, 5u);
    EXPECT_TRUE(parser.LineEnded);
    pos = parser.Parse(text, pos, fields);
    EXPECT_EQ(pos, text.size());
    EXPECT_FALSE(parser.LineEnded);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"c\nd", "e"}));
}

struct LineEndCase
{
    const char* Name;
    const char* Text;
    bool LastCr; // the text before ended with a CR
    std::size_t Count;
    bool EndsWithCr;
};

class LineEnds : public ::testing::TestWithParam<LineEndCase>
{
};

TEST_P(LineEnds, CountedAsAnEditorCountsThem)
{
    const LineEndCase& c = GetParam();
    bool lastCr = c.LastCr;
    EXPECT_EQ(CountLineEnds(c.Text, lastCr), c.Count);
    EXPECT_EQ(lastCr, c.EndsWithCr);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineEnds,
                         ::testing::Values(LineEndCase{"Empty", "", false, 0, false},
                                           LineEndCase{"NoLineEnd", "abc", false, 0, false},
                                           LineEndCase{"Lf", "a\nb\n", false, 2, false},
                                           LineEndCase{"CrLf", "a\r\nb\r\n", false, 2, false},
                                           LineEndCase{"LoneCr", "a\rb\r", false, 2, true},
                                           LineEndCase{"CrThenCrLf", "\r\r\n", false, 2, false},
                                           LineEndCase{"LfThenCr", "\n\r", false, 2, true},
                                           LineEndCase{"LfOfACrBefore", "\nx", true, 0, false},
                                           LineEndCase{"LfAfterOtherText", "\nx", false, 1, false}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(LineEnds, ALongTextCutAnywhereCountsAsItsLines)
{
    // Line ends of every kind among other bytes, past the runs the count is made in; every cut in
    // two parts gives the same count, the CR before the cut carried over.
    std::string text;
    for (unsigned k = 0; text.size() < 9000; ++k) text += "ab\r\n\r\rc\n\n"[(k * 7 + k / 5) % 10];
    std::size_t lines = 0;
    for (std::size_t k = 0; k < text.size(); ++k)
        lines += text[k] == '\r' || (text[k] == '\n' && (k == 0 || text[k - 1] != '\r'));
    for (std::size_t cut = 0; cut <= text.size(); cut += 7) {
        bool lastCr = false;
        const std::size_t first = CountLineEnds(std::string_view(text).substr(0, cut), lastCr);
        ASSERT_EQ(first + CountLineEnds(std::string_view(text).substr(cut), lastCr), lines) << "cut at " << cut;
    }
}

struct WriteCase
{
    const char* Name;
    char Separator;
    const char* Field;
    const char* Written;
};

class WriteField : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(WriteField, QuotedOnlyWhenNeededAndReadsBack)
{
    const WriteCase& c = GetParam();
    std::string text;
    TCsvWriter writer(text, c.Separator);
    writer.Field(c.Field);
    writer.Finish();
    EXPECT_EQ(text, c.Written);

    // Between two other fields, and ended by CR LF, it reads back as it was.
    std::string record;
    TCsvWriter recordWriter(record, c.Separator);
    recordWriter.Field("x");
    recordWriter.Put(c.Separator);
    recordWriter.Field(c.Field);
    recordWriter.Put(c.Separator);
    recordWriter.Field("y");
    recordWriter.Put('\r');
    recordWriter.Put('\n');
    recordWriter.Finish();
    EXPECT_EQ(ReadAll(record, c.Separator), (TRecords{{"x", c.Field, "y"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Quoting, WriteField,
    ::testing::Values(
        WriteCase{"Plain", ',', "abc", "abc"}, WriteCase{"Empty", ',', "", ""},
        WriteCase{"Separator", ',', "a,b", "\"a,b\""}, WriteCase{"Quote", ',', "say \"hi\"", "\"say \"\"hi\"\"\""},
        WriteCase{"OnlyQuote", ',', "\"", "\"\"\"\""}, WriteCase{"Lf", ',', "two\nlines", "\"two\nlines\""},
        WriteCase{"CrLf", ',', "two\r\nlines", "\"two\r\nlines\""}, WriteCase{"TrailingCr", ',', "cr\r", "\"cr\r\""},
        WriteCase{"LoneCr", ',', "a\rb", "\"a\rb\""}, WriteCase{"LeadingBlanks", ',', "  5000", "  5000"},
        WriteCase{"BlanksAround", ',', " a b ", " a b "}, WriteCase{"QuoteAfterBlank", ',', " \"a\"", "\" \"\"a\"\"\""},
        WriteCase{"QuoteFirst", ',', "\"a\" b", "\"\"\"a\"\" b\""}, WriteCase{"TabInTabFile", '\t', "a\tb", "\"a\tb\""},
        WriteCase{"CommaInTabFile", '\t', "1,5", "1,5"}, WriteCase{"TabInCommaFile", ',', "a\tb", "a\tb"},
        WriteCase{"Utf8", ',', "甲,乙", "\"甲,乙\""}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(WriteField, GrowsItsTextAcrossManyFields)
{
    // Far past the text's first size, fields of every length, every tenth one quoted.
    std::string text, expected;
    TCsvWriter writer(text, ',');
    for (int i = 0; i < 20000; ++i) {
        const std::string field = std::string(static_cast<std::size_t>(i % 37), 'a' + i % 26) + (i % 10 ? "" : ",");
        writer.Field(field);
        writer.Put('\n');
        expected += (i % 10 ? field : "\"" + field + "\"") + "\n";
    }
    writer.Finish();
    EXPECT_EQ(text, expected);
}

// The writer looks at fields of 4 to 16 characters a word at a time: a character that needs
// quotes at any place of a field of any length, with either separator, and the characters around
// the threshold that do not ('#', blanks, a tab in a comma file, bytes of other scripts).
TEST(WriteField, QuotesWhateverPlaceTheCharacterStandsIn)
{
    const auto reference = [](std::string_view field, char separator) {
        if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
            return std::string(field);
        std::string quoted = "\"";
        for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    };
    for (const char separator : {',', '\t'})
        for (std::size_t length = 1; length <= 20; ++length)
            for (std::size_t at = 0; at < length; ++at)
                for (const char c : {separator, '"', '\r', '\n', '#', ' ', '\t', ',', '!', '\x01', '\xE4'}) {
                    std::string field(length, '7');
                    field[at] = c;
                    std::string text;
                    TCsvWriter writer(text, separator);
                    writer.Field(field);
                    writer.Finish();
                    ASSERT_EQ(text, reference(field, separator))
                        << "length " << length << ", at " << at << ", character " << static_cast<int>(c);
                }
}

// The reader also looks a word at a time for the end of a field: fields of every length, with
// control characters and the other separator inside them, in texts that end at every place.
TEST(ReadRecords, FieldsOfEveryLengthSplitWhereTheSeparatorsAre)
{
    for (const char separator : {',', '\t'}) {
        // Controls just below and above the line ends, a blank and the other separator.
        const std::string inside = std::string("a\x01\x0E\x0C 9") + (separator == ',' ? '\t' : ',');
        TRecords expected;
        std::string text;
        for (std::size_t length = 0; length <= 20; ++length) {
            std::vector<std::string> record;
            for (std::size_t k = 0; k < 3; ++k) {
                std::string field;
                for (std::size_t i = 0; i < length + k; ++i) field += inside[(i * 5 + k) % inside.size()];
                record.push_back(field);
                text += field + (k < 2 ? std::string(1, separator) : length % 2 ? "\r\n" : "\n");
            }
            expected.push_back(record);
        }
        EXPECT_EQ(ReadAll(text, separator), expected);
        // Cut short anywhere, the last record ends with the text.
        for (std::size_t cut = 1; cut <= text.size(); ++cut) {
            const std::string_view part = std::string_view(text).substr(0, cut);
            TRecords records = ReadAll(part, separator);
            std::string rejoined;
            for (const std::vector<std::string>& record : records)
                for (std::size_t k = 0; k < record.size(); ++k)
                    rejoined += record[k] + (k + 1 < record.size() ? std::string(1, separator) : "\n");
            std::string plain(part);
            std::erase(plain, '\r');
            if (!plain.ends_with('\n')) plain += '\n';
            EXPECT_EQ(rejoined, plain) << "cut at " << cut;
        }
    }
}

struct SeparatorCase
{
    const char* Name;
    const char* FirstLine;
    char Separator;
};

class GuessSeparatorOf : public ::testing::TestWithParam<SeparatorCase>
{
};

TEST_P(GuessSeparatorOf, FirstLine) { EXPECT_EQ(GuessSeparator(GetParam().FirstLine), GetParam().Separator); }

INSTANTIATE_TEST_SUITE_P(Lines, GuessSeparatorOf,
                         ::testing::Values(SeparatorCase{"Commas", "income,golds,foreign", ','},
                                           SeparatorCase{"Tabs", "收入金额\t纳税类型\t备注", '\t'},
                                           SeparatorCase{"MoreTabsThanCommas", "a,b\tc\td", '\t'},
                                           SeparatorCase{"TieIsComma", "a,b\tc", ','},
                                           SeparatorCase{"OneColumn", "income", ','}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Block cutting. Each file has records of several lengths, some fields quoted when the file is, so
// that a cut can fall anywhere: inside a field, inside quotes, between the CR and the LF.
struct BlockCase
{
    const char* Name;
    const char* LineEnd;
    bool Quoted;
};

std::string BlockFile(const BlockCase& c)
{
    std::string text = std::string("note,income") + c.LineEnd;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i * 137);
        std::string note = i % 4 == 0 ? "" : "甲" + n;
        if (c.Quoted && i % 3 == 0) note = "\"two" + std::string(c.LineEnd) + "lines, \"\"q\"\"\"";
        if (c.Quoted && i % 3 == 1) note = "\"" + n + "\"";
        text += note + "," + n + c.LineEnd;
    }
    return text;
}

class BlockEnds : public ::testing::TestWithParam<BlockCase>
{
};

// Where each record of text ends, read whole.
std::vector<std::size_t> RecordEnds(const std::string& text)
{
    std::vector<std::size_t> ends;
    TRecordParser parser(',');
    std::vector<std::string_view> fields;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = parser.Parse(text, pos, fields);
        ends.push_back(pos);
    }
    return ends;
}

TEST_P(BlockEnds, EveryCutEndsAfterTheLastWholeRecordsLineEnd)
{
    const std::string text = BlockFile(GetParam());
    const std::vector<std::size_t> recordEnds = RecordEnds(text);
    ASSERT_EQ(recordEnds.size(), 41u);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        // A CR at the cut may be the first half of a CR LF: that record has not ended yet.
        std::size_t expected = std::string_view::npos;
        for (const std::size_t end : recordEnds)
            if (end < cut || (end == cut && text[end - 1] != '\r')) expected = end;
        const std::size_t end = LastRecordEnd(std::string_view(text).substr(0, cut), ',');
        ASSERT_EQ(end, expected) << "text cut after " << cut << " bytes";
        if (end != std::string_view::npos) {
            ASSERT_TRUE(text[end - 1] == '\n' || text[end - 1] == '\r');
        }
    }
}

TEST_P(BlockEnds, BlocksReadAsTheWholeText)
{
    // As the batch reads: pieces are added until a block ends, the block is read, the rest is kept;
    // one scanner goes on over the pieces, from where it stopped.
    const std::string text = BlockFile(GetParam());
    const TRecords whole = ReadAll(text, ',');
    for (const std::size_t pieceBytes : {1, 2, 3, 7, 16, 61}) {
        TRecords blocks;
        std::string pending;
        TRecordScanner scanner(',');
        for (std::size_t at = 0; at < text.size();) {
            pending += text.substr(at, pieceBytes);
            at += pieceBytes;
            const std::size_t end = scanner.Scan(pending, at >= text.size());
            if (end == std::string::npos) continue;
            for (std::vector<std::string>& record : ReadAll(pending.substr(0, end), ',')) blocks.push_back(record);
            pending.erase(0, end);
            scanner.Drop(end);
        }
        EXPECT_EQ(pending, "") << "pieces of " << pieceBytes;
        EXPECT_EQ(blocks, whole) << "pieces of " << pieceBytes;
        for (const std::vector<std::string>& record : blocks)
            for (const std::string& field : record)
                EXPECT_FALSE(field.ends_with('\r')) << "pieces of " << pieceBytes << ": field \"" << field << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BlockEnds,
                         ::testing::Values(BlockCase{"LfPlain", "\n", false}, BlockCase{"CrLfPlain", "\r\n", false},
                                           BlockCase{"CrPlain", "\r", false}, BlockCase{"LfQuoted", "\n", true},
                                           BlockCase{"CrLfQuoted", "\r\n", true}, BlockCase{"CrQuoted", "\r", true}),
                         [](const auto& p) { return std::string(p.param.Name); });

// What the scanner knows of the record not yet ended, once a text is scanned whole in pieces of
// every size: whether it stops inside quotes, and the line the record starts on.
struct OpenRecordCase
{
    const char* Name;
    const char* Text;
    bool InQuotes;
    std::size_t Line;
    std::size_t Bytes;
};

class OpenRecord : public ::testing::TestWithParam<OpenRecordCase>
{
};

TEST_P(OpenRecord, InQuotesAndItsLine)
{
    const OpenRecordCase& c = GetParam();
    const std::string_view text = c.Text;
    for (std::size_t pieceBytes = 1; pieceBytes <= text.size(); ++pieceBytes) {
        TRecordScanner scanner(',');
        std::string pending;
        for (std::size_t at = 0; at < text.size(); at += pieceBytes) {
            pending += text.substr(at, pieceBytes);
            const std::size_t end = scanner.Scan(pending, false);
            if (end == std::string::npos) continue;
            pending.erase(0, end);
            scanner.Drop(end);
        }
        EXPECT_EQ(scanner.InQuotes(), c.InQuotes) << "pieces of " << pieceBytes;
        EXPECT_EQ(scanner.RecordLine(), c.Line) << "pieces of " << pieceBytes;
        EXPECT_EQ(scanner.RecordBytes(), c.Bytes) << "pieces of " << pieceBytes;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, OpenRecord,
                         ::testing::Values(OpenRecordCase{"QuoteOpenOnLine3",
                                                          "income,name\n10000,a\n10000,\"Zhang\n20000\n30000\n", true,
                                                          3, 25},
                                           OpenRecordCase{"CrLfLines", "a\r\nb\r\n\"x\r\ny", true, 3, 5},
                                           OpenRecordCase{"LoneCrLines", "a\rb\r\r\"x\ry", true, 4, 4},
                                           OpenRecordCase{"QuoteClosed", "a\n\"x\ny\",z", false, 2, 7},
                                           OpenRecordCase{"DoubledQuoteStaysOpen", "\"x\"\"", true, 1, 4},
                                           OpenRecordCase{"QuoteInAPlainFieldIsText", "a\nb\"c", false, 2, 3},
                                           OpenRecordCase{"AllEnded", "a\nb\n", false, 3, 0}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(BlockEnds, TheEndOfACompleteTextEndsItsLastRecord)
{
    EXPECT_EQ(TRecordScanner(',').Scan("a\nb", true), 3u);
    EXPECT_EQ(TRecordScanner(',').Scan("a\nb\r", true), 4u);
    EXPECT_EQ(TRecordScanner(',').Scan("a\n\"b\n", true), 2u) << "an open quote ends no record";
    EXPECT_EQ(TRecordScanner(',').Scan("", true), std::string::npos);
}

TEST(BlockEnds, NoneInTextWithoutALineEndOutsideQuotes)
{
    EXPECT_EQ(LastRecordEnd("", ','), std::string_view::npos);
    EXPECT_EQ(LastRecordEnd("a,b", ','), std::string_view::npos);
    EXPECT_EQ(LastRecordEnd("a,b\r", ','), std::string_view::npos) << "an LF may follow the CR";
    EXPECT_EQ(LastRecordEnd("a,b\rc", ','), 4u);
    EXPECT_EQ(LastRecordEnd("\"a\nb\r\n", ','), std::string_view::npos);
    EXPECT_EQ(LastRecordEnd("\"a\nb\"\r\n", ','), 7u);
}

} // namespace
