#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "SheetFiles.h"
#include "library/import/OdsReader.h"
#include "library/import/WordImport.h"
#include "library/import/XlsxReader.h"

namespace glossimo {
namespace {

using test::SheetTable;

const SheetTable kFruit = {{"English", "中文"}, {"apple", "苹果"}, {"pear", "梨"}};
const SheetTable kNumbered = {{"1", "apple", "苹果"}, {"2", "pear", "梨"}, {"3", "run", "跑"}};
const SheetTable kFirstRowIsAPair = {{"word", "单词"}, {"apple", "苹果"}};
const SheetTable kGapsAndMarkup = {
    {"apple", "苹果"}, {}, {"", "无词"}, {"Vector<int>", "整数 & 向量"}, {"a", ""}};

using SheetCase = test::ReadableCase;

class SheetImportTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetImportTest, ReadsTheFirstSheetsFirstTwoTextColumns) {
    test::ExpectReadAs(GetParam());
}

using L = SourceLayout;
using R = SkipReason;
using test::XlsxStrings;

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
    [](const auto& info) { return info.param.name; });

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

TEST(SheetXmlTest, BrokenXmlKeepsTheRowsBeforeTheError) {
    const QByteArray xml =
        R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>apple</t></is></c>)"
        R"(<c r="B1" t="s"><v>0</v></c></row><row r="2"><c r="A2" t="s"><v>7</v></c><c)";
    const SheetRows rows = ReadXlsxSheet(xml, {"苹果"});
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].cells.size(), 2u);
    EXPECT_EQ(rows[0].cells[1].text, QString::fromUtf8("苹果"));
    EXPECT_EQ(rows[0].cells[1].column, 1);
}

TEST(SheetXmlTest, SharedStringRunsAreJoinedAndPhoneticGuidesLeftOut) {
    const QByteArray xml = R"(<sst><si><r><t>ap</t></r><r><t>ple</t></r><rPh><t>x</t></rPh></si>)"
                           R"(<si><t>苹果</t></si></sst>)";
    EXPECT_EQ(ReadSharedStrings(xml), (QStringList{"apple", QString::fromUtf8("苹果")}));
}

}  // namespace
}  // namespace glossimo
