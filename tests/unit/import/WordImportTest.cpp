// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringEncoder>
#include <random>

#include "ImportFixture.h"
#include "RowName.h"
#include "library/import/PairRules.h"
#include "library/import/WordImport.h"

namespace glossimo {
namespace {

using R = SkipReason;
using Layout = SourceLayout;

// Turns a UTF-8 literal into the raw bytes a UTF-16 file would hold, in the byte order `encoding`
// names, so the import reads them as it would read a file from disk. For "ab" in little-endian
// order without a mark, the result is the four bytes 'a', 0, 'b', 0. With `bom` set, the two-byte
// order mark comes first, six bytes in all.
std::string Utf16(const char* utf8, QStringConverter::Encoding encoding, bool bom) {
    // WriteBom makes the encoder put the mark before the first character, while Default writes the
    // characters alone. The WithoutBom rows use Default, so the import has to find the byte order
    // from the text itself.
    QStringEncoder encoder(encoding,
                           bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    // toStdString copies by the byte array's size, so the zero byte in each ASCII character
    // survives. The readable UTF-16 rows therefore hold the same kind of bytes that get the
    // NulBytes row refused.
    return QByteArray(encoder.encode(QString::fromUtf8(utf8))).toStdString();
}

// Gives `size` pseudo-random bytes that are the same on every run and on every call, so the
// refusal rows that use them pass or fail the same way each time.
std::string RandomBytes(size_t size) {
    // The seed is fixed and each call builds a fresh engine, so the RandomBytes row and
    // RandomBytesWithoutNul start from identical bytes.
    std::mt19937 engine(17);
    std::string bytes(size, '\0');
    // The mask keeps the low eight bits of each 32-bit draw, so any value from 0 to 255 can
    // appear. In 4096 bytes about 4096 / 256 = 16 zeros are to be expected, and the RandomBytes
    // row relies on them to be refused for NulBytes.
    for (char& byte : bytes) byte = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// Files whose text reads well: the pairs, the layout named in the report, the header lines.
using TextCase = test::ReadableCase;

// An empty fixture: every row of the readable suites below runs this one test, and all the
// checking lives in ExpectReadAs.
class ReadableFileTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadableFileTest, GivesThePairsAndNamesTheLayout) {
    test::ExpectReadAs(GetParam());
}

// UTF-16 with or without a byte-order mark.
INSTANTIATE_TEST_SUITE_P(
    Utf16, ReadableFileTest,
    ::testing::Values(
        TextCase{"LittleEndianWithBom",
                 Utf16("apple\t苹果\r\npear\t梨\r\n", QStringConverter::Utf16LE, true),
                 {"apple/苹果", "pear/梨"},
                 Layout::TabSeparated},
        TextCase{"BigEndianWithBom",
                 Utf16("apple\t苹果\r\npear\t梨\r\n", QStringConverter::Utf16BE, true),
                 {"apple/苹果", "pear/梨"},
                 Layout::TabSeparated},
        TextCase{"LittleEndianWithoutBom",
                 Utf16("apple/苹果\npear/梨\n", QStringConverter::Utf16LE, false),
                 {"apple/苹果", "pear/梨"},
                 Layout::LibraryLines},
        TextCase{"BigEndianWithoutBom",
                 Utf16("apple,苹果\npear,梨\n", QStringConverter::Utf16BE, false),
                 {"apple/苹果", "pear/梨"},
                 Layout::CommaSeparated}),
    test::RowName());

// Flash-card exports name columns that hold no word: the note type, the deck, the id, the tags.
INSTANTIATE_TEST_SUITE_P(
    FlashCardColumns, ReadableFileTest,
    ::testing::Values(
        TextCase{"NoteTypeAndDeckFirst",
                 "#separator:tab\n#html:true\n#notetype column:1\n#deck column:2\n"
                 "Basic\t英语::四级\tapple\t苹果\n",
                 {"apple/苹果"},
                 Layout::TabSeparated,
                 4},
        TextCase{"GuidFirstTagsLast",
                 "#separator:tab\n#guid column:1\n#tags column:4\nf~4,Xq9@z\tapple\t苹果\tfruit\n",
                 {"apple/苹果"},
                 Layout::TabSeparated,
                 3},
        TextCase{"TagsBetween",
                 "#separator:comma\n#tags column:2\nrun,verb,跑\n",
                 {"run/跑"},
                 Layout::CommaSeparated,
                 2}),
    test::RowName());

// The layout follows the structure of the lines, quotes respected.
INSTANTIATE_TEST_SUITE_P(Layouts, ReadableFileTest,
                         ::testing::Values(TextCase{"SemicolonsWithCommasInTheMeanings",
                                                    "run;跑,奔跑\nwalk;走,步行\nsit;坐\n",
                                                    {"run/跑,奔跑", "walk/走,步行", "sit/坐"},
                                                    Layout::SemicolonSeparated},
                                           TextCase{"CommasWithSlashesInTheMeanings",
                                                    "colour,颜色/色彩\ngrey,灰色/灰白\n",
                                                    {"colour/颜色/色彩", "grey/灰色/灰白"},
                                                    Layout::CommaSeparated},
                                           TextCase{
                                               "LibraryLinesUnderATitleWithAComma",
                                               "Unit 1, fruit\napple/苹果, 红的\npear/梨, 鸭梨\n",
                                               {"apple/苹果, 红的", "pear/梨, 鸭梨"},
                                               Layout::LibraryLines,
                                               0,
                                               {{1, R::SingleField}}},
                                           TextCase{"QuotedCommasAreNoSeparators",
                                                    "\"a, b\";甲\n\"c, d\";乙\n",
                                                    {"a, b/甲", "c, d/乙"},
                                                    Layout::SemicolonSeparated}),
                         test::RowName());

// Lists copied from a web page split at the whitespace before the first Chinese character.
INSTANTIATE_TEST_SUITE_P(WhitespaceLists, ReadableFileTest,
                         ::testing::Values(TextCase{"TwoSpaces",
                                                    "apple  苹果\npear  梨\n",
                                                    {"apple/苹果", "pear/梨"},
                                                    Layout::SpaceSeparated},
                                           TextCase{"OneSpaceBeforeAChineseMeaning",
                                                    "apple 苹果\r\npear 梨\r\n",
                                                    {"apple/苹果", "pear/梨"},
                                                    Layout::SpaceSeparated},
                                           TextCase{"PhrasesKeepTheirSpaces",
                                                    "give up  放弃\nlook after 照顾\n",
                                                    {"give up/放弃", "look after/照顾"},
                                                    Layout::SpaceSeparated},
                                           TextCase{"MeaningsKeepTheSpacesInside",
                                                    "set off  出发 动身\nrun 跑 奔跑\n",
                                                    {"set off/出发 动身", "run/跑 奔跑"},
                                                    Layout::SpaceSeparated},
                                           TextCase{"APartOfSpeechStaysWithTheMeaning",
                                                    "abandon v.放弃\napple n.苹果\n",
                                                    {"abandon/v.放弃", "apple/n.苹果"},
                                                    Layout::SpaceSeparated},
                                           TextCase{"NoBreakAndIdeographicSpaces",
                                                    "apple\u00a0苹果\npear\u3000梨\n",
                                                    {"apple/苹果", "pear/梨"},
                                                    Layout::SpaceSeparated},
                                           TextCase{"ALineWhoseWordSideHoldsChineseIsSkipped",
                                                    "apple 苹果\nT恤 T-shirt\npear 梨\n",
                                                    {"apple/苹果", "pear/梨"},
                                                    Layout::SpaceSeparated,
                                                    0,
                                                    {{2, R::SingleField}}},
                                           TextCase{"TabsStillWin",
                                                    "give up\t放弃 抛弃\nlook after\t照顾\n",
                                                    {"give up/放弃 抛弃", "look after/照顾"},
                                                    Layout::TabSeparated}),
                         test::RowName());

// Lines that nothing splits give no pair, and the report tells how to write them.
INSTANTIATE_TEST_SUITE_P(NoLayout, ReadableFileTest,
                         ::testing::Values(TextCase{"WordsOnly",
                                                    "apple\npear\n",
                                                    {},
                                                    Layout::NotFound,
                                                    0,
                                                    {{1, R::SingleField}, {2, R::SingleField}}},
                                           TextCase{"EnglishMeanings",
                                                    "apple fruit\n\npear fruit\n",
                                                    {},
                                                    Layout::NotFound,
                                                    0,
                                                    {{1, R::SingleField}, {3, R::SingleField}}},
                                           TextCase{
                                               "EmptyMeaningsHaveALayout",
                                               "apple/\npear/\n",
                                               {},
                                               Layout::LibraryLines,
                                               0,
                                               {{1, R::MissingMeaning}, {2, R::MissingMeaning}}}),
                         test::RowName());

// A first row is a header only when both cells name columns, one for each side.
INSTANTIATE_TEST_SUITE_P(HeaderRows, ReadableFileTest,
                         ::testing::Values(TextCase{"WordAndItsMeaningIsAPair",
                                                    "word,单词\napple,苹果\n",
                                                    {"word/单词", "apple/苹果"},
                                                    Layout::CommaSeparated},
                                           TextCase{"MeaningIsAPair",
                                                    "meaning,意思\napple,苹果\n",
                                                    {"meaning/意思", "apple/苹果"},
                                                    Layout::CommaSeparated},
                                           TextCase{"TranslationIsAPair",
                                                    "translation\t翻译\napple\t苹果\n",
                                                    {"translation/翻译", "apple/苹果"},
                                                    Layout::TabSeparated},
                                           TextCase{"EnglishChineseIsAHeader",
                                                    "English,中文\napple,苹果\n",
                                                    {"apple/苹果"},
                                                    Layout::CommaSeparated,
                                                    1},
                                           TextCase{"ChineseNamesIsAHeader",
                                                    "单词;释义\napple;苹果\n",
                                                    {"apple/苹果"},
                                                    Layout::SemicolonSeparated,
                                                    1}),
                         test::RowName());

// HTML only where the header says so or the field holds real markup.
INSTANTIATE_TEST_SUITE_P(
    Html, ReadableFileTest,
    ::testing::Values(
        TextCase{"AngleBracketsWithoutMarkupKept",
                 "Vector<int>\t整数向量\na < b\t小于\n",
                 {"Vector<int>/整数向量", "a < b/小于"},
                 Layout::TabSeparated},
        TextCase{"LineBreakTagConverted", "run<br>ran\t跑\n", {"run ran/跑"}, Layout::TabSeparated},
        TextCase{"EntityConverted", "AT&amp;T\t公司\n", {"AT&T/公司"}, Layout::TabSeparated},
        TextCase{
            "BoldConverted", "<b>sun</b>\t<div>太阳</div>\n", {"sun/太阳"}, Layout::TabSeparated},
        TextCase{"HeaderSaysPlain",
                 "#html:false\n<b>x</b>\t乙\n",
                 {"<b>x<／b>/乙"},
                 Layout::TabSeparated,
                 1},
        TextCase{"HeaderSaysHtml",
                 "#html:true\nVector<int>\t向量\n",
                 {"Vector/向量"},
                 Layout::TabSeparated,
                 1}),
    test::RowName());

// Each line is decoded on its own: one line in another encoding never garbles the rest.
INSTANTIATE_TEST_SUITE_P(
    MixedEncodings, ReadableFileTest,
    ::testing::Values(TextCase{"Utf8WithOneGbkLine",
                               "apple/苹果\nbanana/\xCF\xE3\xBD\xB6\ncherry/樱桃\n",
                               {"apple/苹果", "banana/香蕉", "cherry/樱桃"},
                               Layout::LibraryLines},
                      TextCase{"UndecodableLineSkipped",
                               "apple/苹果\nbad/\x80\xFF\ncherry/樱桃\n",
                               {"apple/苹果", "cherry/樱桃"},
                               Layout::LibraryLines,
                               0,
                               {{2, R::Undecodable}}}),
    test::RowName());

TEST(MixedEncodingTest, TheLinesInTheOtherEncodingAreReported) {
    const ImportedWords words = ImportWords("apple/苹果\nbanana/\xCF\xE3\xBD\xB6\ncherry/樱桃\n");
    // Comparing against a whole vector also checks that no other line number, and no duplicate, is
    // listed.
    EXPECT_EQ(words.otherEncodingLines, std::vector<int>{2});
}

// What is no text is refused, whatever bytes of text it happens to hold.
struct RefusedCase {
    const char* name;
    // A std::string, so rows can hold zero bytes. Such rows build it with an explicit length, as
    // the Zip and NulBytes rows do, because a plain literal would end at its first zero.
    std::string bytes;
    // The one refusal the import must report for these bytes. Across the rows it ranges over
    // Archive, Binary, NulBytes and Undecodable.
    Refusal refusal;
};

// Like ReadableFileTest, an empty fixture whose parameter carries both the input and the
// expectation.
class RefusedFileTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, GivesNoPairs) {
    // The bytes go straight to ImportWords, with no fixture helper in between.
    const ImportedWords words = ImportWords(GetParam().bytes);
    EXPECT_EQ(words.refusal, GetParam().refusal);
    // A refusal covers the whole file. The Pdf and Png rows carry a line after their leading bytes
    // that would split on its comma, and still no pair may come out.
    EXPECT_TRUE(words.pairs.empty());
}

// Pdf and Png go on with readable lines yet are Binary. RandomBytes holds zeros and is expected as
// NulBytes rather than Binary, while the same bytes with no zero are Binary, so the zero bytes
// decide the reason reported. UndecodableText is three lines that each split on '/', with bytes
// like those of the skipped line in UndecodableLineSkipped. Here the whole file is refused instead
// of single lines being skipped.
INSTANTIATE_TEST_SUITE_P(
    Bytes, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"Zip", std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "a,b\nword,单词\n",
                    Refusal::Archive},
        RefusedCase{"EmptyZip", std::string("PK\x05\x06", 4) + std::string(18, '\0'),
                    Refusal::Archive},
        RefusedCase{"Pdf", "%PDF-1.7\napple,苹果\n", Refusal::Binary},
        RefusedCase{"Png", "\x89PNG\r\n\x1A\napple,b\n", Refusal::Binary},
        RefusedCase{"NulBytes", std::string("apple/苹果\n\0\0pear/梨\n", 20), Refusal::NulBytes},
        RefusedCase{"RandomBytes", RandomBytes(4096), Refusal::NulBytes},
        RefusedCase{"RandomBytesWithoutNul",
                    [] {
                        // Same seed, so these are the very bytes of the RandomBytes row.
                        std::string bytes = RandomBytes(4096);
                        // Setting the low bit makes every byte nonzero: 0x00 becomes 0x01 and 0x7E
                        // becomes 0x7F, while odd bytes stay as they are. Only the zeros go, so
                        // the expected reason moves from NulBytes to Binary.
                        for (char& byte : bytes) byte |= 0x01;
                        return bytes;
                    }(),
                    Refusal::Binary},
        RefusedCase{"UndecodableText", "\x80\x80/\xFF\xFF\n\x80\x81/\xFF\n\x80/x\n",
                    Refusal::Undecodable}),
    test::RowName());

// The first row's both cells are column names, one naming each side.
struct ColumnNameCase {
    const char* name;
    // The first cell of the row as it stands in the file, in UTF-8.
    const char* first;
    // The second cell, in UTF-8; either cell may name the Chinese side.
    const char* second;
    // Whether IsColumnNameRow must take the row as column names rather than as a pair.
    bool header;
};

// Tests IsColumnNameRow on its own, without reading a file.
class ColumnNameRowTest : public ::testing::TestWithParam<ColumnNameCase> {};

TEST_P(ColumnNameRowTest, NeedsANameForEachSide) {
    // The row is built by hand from the two cells, so the decision is checked apart from decoding,
    // splitting and layout detection.
    const SourcePair row{1, QString::fromUtf8(GetParam().first),
                         QString::fromUtf8(GetParam().second)};
    // The result must match exactly, so a false positive and a false negative both fail.
    EXPECT_EQ(IsColumnNameRow(row), GetParam().header);
}

// A header needs a name for each side, in either order, as Swapped shows. A word with its own
// translation, such as word and 单词, is no header, which is the same rule by which the HeaderRows
// suite keeps "word,单词" as a pair. OneName fails because only one of its cells is a column name.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColumnNameRowTest,
    ::testing::Values(ColumnNameCase{"EnglishChinese", "English", "中文", true},
                      ColumnNameCase{"FrontBack", "Front", "Back", true},
                      ColumnNameCase{"Swapped", "释义", "word", true},
                      ColumnNameCase{"WordDanci", "word", "单词", false},
                      ColumnNameCase{"MeaningYisi", "meaning", "意思", false},
                      ColumnNameCase{"TranslationFanyi", "translation", "翻译", false},
                      ColumnNameCase{"OneName", "English", "苹果", false}),
    test::RowName());

}  // namespace
}  // namespace glossimo
