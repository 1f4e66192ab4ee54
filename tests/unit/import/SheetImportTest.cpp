// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "ImportFixture.h"
#include "RowName.h"
#include "SheetFiles.h"
#include "library/import/WordImport.h"
#include "library/import/sheet/OdsReader.h"
#include "library/import/sheet/XlsxReader.h"

namespace glossimo {
namespace {

using test::SheetTable;

// The first row is a header, and the expected pairs leave it out, so only "apple" and "pear" come
// through.
const SheetTable kFruit = {{"English", "中文"}, {"apple", "苹果"}, {"pear", "梨"}};
// The first column holds numbers, and every case built from this table expects its pairs from the
// second and third columns, with no row dropped as a header.
const SheetTable kNumbered = {{"1", "apple", "苹果"}, {"2", "pear", "梨"}, {"3", "run", "跑"}};
// The first row reads like a header ("word" over "单词") but is expected as an ordinary pair, so
// only a header like kFruit's is dropped.
const SheetTable kFirstRowIsAPair = {{"word", "单词"}, {"apple", "苹果"}};
const SheetTable kThreeWords = {{"apple", "苹果"}, {"pear", "梨"}, {"run", "跑"}};
// Rows are numbered from 1, counting the fully empty row 2. Row 3 lacks a word and row 5 lacks a
// meaning, so the expected skips are {3, MissingWord} and {5, MissingMeaning}. The empty row
// itself is never reported. Row 4 checks that '<' and '&' survive the XML writers and readers
// unchanged.
const SheetTable kGapsAndMarkup = {
    {"apple", "苹果"}, {}, {"", "无词"}, {"Vector<int>", "整数 & 向量"}, {"a", ""}};

using SheetCase = test::ReadableCase;

// Each parameter carries its own bytes and expectations, so both xlsx and ods cases share one
// fixture.
class SheetImportTest : public ::testing::TestWithParam<SheetCase> {};

// All checking is delegated to test::ExpectReadAs, which compares the import of the case's bytes
// with the case's expected pairs, layout and skips.
TEST_P(SheetImportTest, ReadsTheFirstSheetsFirstTwoTextColumns) {
    test::ExpectReadAs(GetParam());
}

using L = SourceLayout;
using R = SkipReason;
using test::XlsxStrings;

// The two missing-string cases expect the same treatment: a row whose cell names a shared string
// the package lacks is skipped as MissingText. This holds even when only the meaning's string is
// absent, so a dangling reference is never read as an empty meaning. The extra sheet given to
// XlsxFirstSheetAsTheWorkbookListsIt must contribute no pairs.
INSTANTIATE_TEST_SUITE_P(
    Files, SheetImportTest,
    ::testing::Values(
        SheetCase{"XlsxSharedStringsHeaderRow",
                  test::XlsxBytes(kFruit),
                  {"apple/苹果", "pear/梨"},
                  L::Xlsx,
                  1},
        SheetCase{"XlsxInlineStrings",
                  test::XlsxBytes(kFruit, XlsxStrings::Inline),
                  {"apple/苹果", "pear/梨"},
                  L::Xlsx,
                  1},
        SheetCase{"XlsxNumberColumnPassedOver",
                  test::XlsxBytes(kNumbered),
                  {"apple/苹果", "pear/梨", "run/跑"},
                  L::Xlsx},
        SheetCase{"XlsxFirstSheetAsTheWorkbookListsIt",
                  test::XlsxBytes(kFruit, XlsxStrings::Shared, {{"other", "别的"}}),
                  {"apple/苹果", "pear/梨"},
                  L::Xlsx,
                  1},
        SheetCase{"XlsxWordDanciIsAPair",
                  test::XlsxBytes(kFirstRowIsAPair),
                  {"word/单词", "apple/苹果"},
                  L::Xlsx},
        SheetCase{"XlsxGapsSkippedTextKept",
                  test::XlsxBytes(kGapsAndMarkup),
                  {"apple/苹果", "Vector<int>/整数 & 向量"},
                  L::Xlsx,
                  0,
                  {{3, R::MissingWord}, {5, R::MissingMeaning}}},
        // Shared strings are numbered in the order the cells name them: kFruit's fifth is "pear".
        SheetCase{"XlsxRowsNamingMissingSharedStringsSkipped",
                  test::XlsxBytes(kThreeWords, XlsxStrings::Shared, {}, 2),
                  {"apple/苹果"},
                  L::Xlsx,
                  0,
                  {{2, R::MissingText}, {3, R::MissingText}}},
        SheetCase{"XlsxMissingMeaningStringIsMissingTextNotAnEmptyMeaning",
                  test::XlsxBytes(kFruit, XlsxStrings::Shared, {}, 5),
                  {"apple/苹果"},
                  L::Xlsx,
                  1,
                  {{3, R::MissingText}}},
        SheetCase{
            "OdsHeaderRowAndRepeats", test::OdsBytes(kFruit), {"apple/苹果", "pear/梨"}, L::Ods, 1},
        SheetCase{"OdsNumberColumnPassedOver",
                  test::OdsBytes(kNumbered),
                  {"apple/苹果", "pear/梨", "run/跑"},
                  L::Ods},
        SheetCase{"OdsGapsSkippedTextKept",
                  test::OdsBytes(kGapsAndMarkup),
                  {"apple/苹果", "Vector<int>/整数 & 向量"},
                  L::Ods,
                  0,
                  {{3, R::MissingWord}, {5, R::MissingMeaning}}}),
    test::RowName());

// Repeats are counted, never expanded: a count as large as a file can write reaches past the
// sheet and is refused, and empty cells and rows up to the sheet's edge cost nothing.
struct OdsRepeatCase {
    const char* name;
    QString table;                   // the first table's rows
    std::vector<std::string> lines;  // UTF-8
    // Expected refusal, or std::nullopt when the import should go ahead and yield the listed
    // pairs.
    std::optional<Refusal> refusal;
    // Expected skipped rows with their reasons, empty by default.
    std::vector<SkippedLine> skipped = {};
};

// Each case supplies only the first table's row markup, which test::OdsBytesOfTable wraps into a
// full package.
class OdsRepeatTest : public ::testing::TestWithParam<OdsRepeatCase> {};

// All three fields are compared, so a refused sheet must also yield no pairs and no skips.
TEST_P(OdsRepeatTest, CountsRepeatsWithinTheSheet) {
    const ImportedWords words = ImportWords(test::OdsBytesOfTable(GetParam().table));
    EXPECT_EQ(words.refusal, GetParam().refusal);
    EXPECT_EQ(test::Utf8Lines(words.pairs), GetParam().lines);
    EXPECT_EQ(words.skipped, GetParam().skipped);
}

// A self-closing empty cell whose repeat count is filled in by QString::arg, so huge counts cost
// only a few bytes of markup.
const QString kEmptyCells = R"(<table:table-cell table:number-columns-repeated="%1"/>)";
// A run of rows, each holding one empty cell, repeated as many times as the filled-in count says.
const QString kEmptyRows =
    R"(<table:table-row table:number-rows-repeated="%1"><table:table-cell/></table:table-row>)";
// A single row with the pair apple/苹果, used where a case needs one known pair before or after its
// repeats.
const QString kAppleRow = "<table:table-row>" + test::OdsTextCell("apple") +
                          test::OdsTextCell(QString::fromUtf8("苹果")) + "</table:table-row>";

// Wraps cell markup in one table row, so a case can place repeats before or after its text cells.
QString Row(const QString& cells) {
    return "<table:table-row>" + cells + "</table:table-row>";
}

// The edge these cases imply is 16384 columns by 1048576 rows. Two cells plus 16382 repeated
// empties reach exactly column 16384 and are kept, while 16385 is refused whether the cells are
// empty or filled. One row plus 1048575 repeated rows fits, but 5 × 1000000000 rows does not. In
// RowNumbersCountRepeatedRows, apple is row 1, the repeats are rows 2 to 1000001, and pear lands
// on 1000002. A filled cell repeated 3 times supplies both word and meaning, giving apple/apple.
INSTANTIATE_TEST_SUITE_P(
    Sheets, OdsRepeatTest,
    ::testing::Values(
        OdsRepeatCase{"CellRepeatedToIntMaxBeforeAWord",
                      Row(kEmptyCells.arg(2147483647) + test::OdsTextCell("apple")),
                      {},
                      Refusal::SheetTooLarge},
        OdsRepeatCase{"CellRepeatsAddingUpPastIntMax",
                      Row(kEmptyCells.arg(2000000000).repeated(2) + test::OdsTextCell("apple")),
                      {},
                      Refusal::SheetTooLarge},
        OdsRepeatCase{"CountPastSixtyFourBits",
                      Row(kEmptyCells.arg("99999999999999999999999") + test::OdsTextCell("apple")),
                      {},
                      Refusal::SheetTooLarge},
        OdsRepeatCase{"FilledCellRepeatedPastTheLastColumn",
                      Row(test::OdsTextCell("apple", "16385")),
                      {},
                      Refusal::SheetTooLarge},
        OdsRepeatCase{"RowsRepeatedPastTheLastRow",
                      kEmptyRows.arg(1000000000).repeated(5) + kAppleRow,
                      {},
                      Refusal::SheetTooLarge},
        OdsRepeatCase{"TrailingEmptyRepeatsPastTheLastColumn",
                      kAppleRow + Row(kEmptyCells.arg(16385)),
                      {},
                      Refusal::SheetTooLarge},
        OdsRepeatCase{"EmptyRepeatsUpToTheSheetsEdge",
                      Row(test::OdsTextCell("apple") +
                          test::OdsTextCell(QString::fromUtf8("苹果")) + kEmptyCells.arg(16382)) +
                          kEmptyRows.arg(1048575),
                      {"apple/苹果"},
                      std::nullopt},
        OdsRepeatCase{"RowNumbersCountRepeatedRows",
                      kAppleRow + kEmptyRows.arg(1000000) + Row(test::OdsTextCell("pear")),
                      {"apple/苹果"},
                      std::nullopt,
                      {{1000002, SkipReason::MissingMeaning}}},
        OdsRepeatCase{
            "FilledCellRepeatedWithinTheSheet",
            Row(test::OdsTextCell("apple", "3")) +
                Row(test::OdsTextCell("pear") + test::OdsTextCell(QString::fromUtf8("梨"))),
            {"apple/apple", "pear/梨"},
            std::nullopt}),
    test::RowName());

// Packages that would unpack into far more than any word list: refused, whatever else they
// hold, before they cost the memory or the time they ask for.
struct BombCase {
    const char* name;
    std::function<std::string()> package;  // made when the case runs
    // The exact refusal expected; there is no nullopt here, since every case must be refused.
    Refusal refusal;
};

// Each case builds its package lazily, so instantiating the suite costs nothing.
class PackageBombTest : public ::testing::TestWithParam<BombCase> {};

// An empty pair list is required as well as the refusal, so a refused package may not leave
// partial results behind.
TEST_P(PackageBombTest, IsRefusedBeforeItUnpacks) {
    const ImportedWords words = ImportWords(GetParam().package());
    EXPECT_EQ(words.refusal, GetParam().refusal);
    EXPECT_TRUE(words.pairs.empty());
}

const QByteArray kSheetStart = "<worksheet><sheetData>";
const QByteArray kSheetEnd = "</sheetData></worksheet>";
// The word is an inline string and the meaning names shared string 0, so this row needs a
// shared-strings part such as kOneString.
const QByteArray kAppleCells =
    R"(<row><c t="inlineStr"><is><t>apple</t></is></c><c t="s"><v>0</v></c></row>)";
// The single shared string that index 0 in kAppleCells and the other builders resolve to.
const QByteArray kOneString = "<sst><si><t>苹果</t></si></sst>";

// A sheet of one pair padded with `padding` empty rows, packed as tight as deflate can.
std::string PaddedSheet(qsizetype padding) {
    // With 4,000,000 padding rows of the six-byte "<row/>", the sheet part unpacks to about 24 MB,
    // yet it holds only one pair.
    return test::XlsxPackage(
        kSheetStart + kAppleCells + QByteArray("<row/>").repeated(padding) + kSheetEnd, kOneString,
        9);
}

// Cells that each name one long shared string: small to unpack, huge as text.
std::string SharedStringNamedOften(qsizetype length, qsizetype cells) {
    // The text is mostly 'x', with every seventh byte set to a letter that cycles through the
    // alphabet, so positions 0, 7 and 14 become 'a', 'h' and 'o'.
    QByteArray text(length, 'x');
    for (qsizetype at = 0; at < length; at += 7) text[at] = static_cast<char>('a' + at % 26);
    // Each row's word names string 0 (the long text) and its meaning names string 1 (苹果). With 1
    // MiB and 70 rows, the referenced text comes to about 73 MB, although the package stores it
    // once.
    const QByteArray row = R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row>)";
    return test::XlsxPackage(kSheetStart + row.repeated(cells) + kSheetEnd,
                             "<sst><si><t>" + text + "</t></si><si><t>苹果</t></si></sst>");
}

// Rows enough for one pair more than an import takes, besides a header row.
std::string RowsPastThePairLimit() {
    // With a header row and kImportPairsLimit + 1 pair rows, the count exceeds the limit by
    // exactly one pair.
    const QByteArray row =
        R"(<row><c t="inlineStr"><is><t>a</t></is></c><c t="s"><v>0</v></c></row>)";
    // Stored, since rows this alike pack far tighter than any real sheet.
    return test::XlsxPackage(kSheetStart + row.repeated(kImportPairsLimit + 2) + kSheetEnd,
                             kOneString, 0);
}

// An ods-typed package whose content.xml is nothing but spaces inside the root element, so only
// its unpacked size can trigger a refusal.
std::string PaddedContent(qsizetype padding) {
    return test::ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                           {"content.xml", "<office:document-content>" + QByteArray(padding, ' ') +
                                               "</office:document-content>"}},
                          9);
}

INSTANTIATE_TEST_SUITE_P(
    Packages, PackageBombTest,
    ::testing::Values(
        BombCase{"SheetPackedPastTheRatio", [] { return PaddedSheet(4'000'000); },
                 Refusal::UnpackedTooLarge},
        BombCase{"OdsContentPackedPastTheRatio", [] { return PaddedContent(30'000'000); },
                 Refusal::UnpackedTooLarge},
        BombCase{"SharedTextPastTheBudget", [] { return SharedStringNamedOften(1024 * 1024, 70); },
                 Refusal::UnpackedTooLarge},
        BombCase{"RowsPastThePairLimit", RowsPastThePairLimit, Refusal::TooManyPairs}),
    test::RowName());

// The four inputs are a plain text file, a deck-like media list without its collection, an
// OpenDocument text file rather than a spreadsheet, and 14 bytes that start with the zip
// local-header signature and then stop. Each must be refused as Archive.
TEST(SheetImportTest, AZipThatIsNeitherSpreadsheetNorDeckIsRefusedAsAnArchive) {
    for (const std::string& bytes :
         {test::ZipBytes({{"words.txt", "apple/苹果\n"}}),
          // A deck package's media list without its collection.
          test::ZipBytes({{"media", "{}"}, {"collection.txt", "apple\x1f苹果"}}),
          test::ZipBytes(
              {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<x/>"}}),
          std::string("PK\x03\x04 cut short", 14)}) {
        const ImportedWords words = ImportWords(bytes);
        EXPECT_EQ(words.refusal, Refusal::Archive);
        EXPECT_TRUE(words.pairs.empty());
    }
}

// Row 2 names shared string 7, which the single-string list lacks, and is then cut off mid-tag.
// Only the complete row 1 survives. Its B1 cell resolves index 0 to 苹果 and reports column 1, so
// columns count from zero.
TEST(SheetXmlTest, BrokenXmlKeepsTheRowsBeforeTheError) {
    const QByteArray xml =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>apple</t></is></c>)"
        R"(<c r="B1" t="s"><v>0</v></c></row><row r="2"><c r="A2" t="s"><v>7</v></c><c)";
    const SheetRows rows = ReadXlsxSheet(xml, {"苹果"}).rows;
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].cells.size(), 2u);
    EXPECT_EQ(rows[0].cells[1].text, QString::fromUtf8("苹果"));
    EXPECT_EQ(rows[0].cells[1].column, 1);
}

// The runs "ap" and "ple" join into "apple", while the phonetic run's "x" is dropped. A plain <si>
// sitting beside a run-based one still yields its own text.
TEST(SheetXmlTest, SharedStringRunsAreJoinedAndPhoneticGuidesLeftOut) {
    const QByteArray xml = R"(<sst><si><r><t>ap</t></r><r><t>ple</t></r><rPh><t>x</t></rPh></si>)"
                           R"(<si><t>苹果</t></si></sst>)";
    EXPECT_EQ(ReadSharedStrings(xml), (QStringList{"apple", QString::fromUtf8("苹果")}));
}

}  // namespace
}  // namespace glossimo
