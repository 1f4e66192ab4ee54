// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Catalogue.h"
#include "library/ReservedNames.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"
#include "common/Gb18030.h"

namespace glossimo {
namespace {

// Each test starts from a fresh temporary root holding an empty "Lib" folder; the catalogue file
// inside it lists the library names one per line.
class CatalogueTest : public test::TempFolderTest {
  protected:
    // The folder exists but the catalogue file does not, which is the state the missing-catalogue
    // tests rely on.
    void SetUp() override { std::filesystem::create_directory(Lib()); }
    std::filesystem::path Lib() const { return Root() / "Lib"; }
    std::filesystem::path File() const { return Lib() / u8"词库列表.ini"; }
};

TEST_F(CatalogueTest, KeepsBlankItemsInFileOrder) {
    // Encoded as GB18030 because GBK is what the catalogue is read as when it has no UTF-8 BOM.
    WriteBytes(File(), Utf8ToGb18030("基础词汇\r\n\r\n 短语 \r\nzeta\r\n"));
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Reload());
    // Reading trims nothing and drops nothing: the blank line and the spaced name come back as
    // they were written.
    EXPECT_EQ(catalogue.Names(), (QStringList{"基础词汇", "", " 短语 ", "zeta"}));
}

TEST_F(CatalogueTest, MissingCatalogueReadsNoNames) {
    Catalogue catalogue(Lib());
    // With no file, Reload reports failure and leaves the name list empty.
    EXPECT_FALSE(catalogue.Reload());
    EXPECT_TRUE(catalogue.Names().empty());
}

TEST_F(CatalogueTest, FindsTheLastItemOfANameWithSpacesAside) {
    WriteBytes(File(), "alpha\r\n beta \r\ngamma\r\nbeta\r\n");
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Reload());
    // Find compares trimmed names on both sides; " beta " (index 1) and "beta" (index 3) both
    // match and the later one wins, giving 3, while " alpha" still matches index 0.
    EXPECT_EQ(catalogue.Find("beta"), 3);
    EXPECT_EQ(catalogue.Find(" alpha"), 0);
    EXPECT_EQ(catalogue.Find("delta"), std::nullopt);
}

TEST_F(CatalogueTest, AddAppendsANameOnceAndKeepsTheFileEncoding) {
    // The UTF-8 BOM makes the catalogue read as UTF-8, so the added name must be written as UTF-8
    // bytes after it.
    WriteBytes(File(),
               "\xEF\xBB\xBF"
               "alpha\r\n");
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Add("错词本"));
    // " 错词本 " equals the name already added once trimmed, so this call succeeds without writing a
    // second line.
    ASSERT_TRUE(catalogue.Add(" 错词本 "));
    EXPECT_EQ(ReadBytes(File()),
              "\xEF\xBB\xBF"
              "alpha\r\n错词本\r\n");
    EXPECT_EQ(catalogue.Names(), (QStringList{"alpha", "错词本"}));
}

// A line whose bytes do not decode cleanly (a lone GBK lead byte, the single byte 0x80) is
// written back as it was read when another name is added.
TEST_F(CatalogueTest, AddKeepsTheBytesOfLinesItDidNotChange) {
    // "\x81" is a lead byte with no trail byte and "\x80" a single byte; neither decodes cleanly,
    // and the expected file is these exact bytes followed by the new name.
    const std::string read = Utf8ToGb18030("基础") + "\x81\r\n\x80\r\n";
    WriteBytes(File(), read);
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Add("新的"));
    EXPECT_EQ(ReadBytes(File()), read + Utf8ToGb18030("新的") + "\r\n");
}

TEST_F(CatalogueTest, AddCreatesAMissingCatalogueInGbk) {
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Add("临时词库"));
    // A new catalogue gets GBK bytes and a CRLF line end, the same form the tests write by hand.
    EXPECT_EQ(ReadBytes(File()), Utf8ToGb18030("临时词库") + "\r\n");
}

TEST_F(CatalogueTest, AddLeavesAnUnreadableCatalogueAlone) {
    // A directory in the file's place cannot be read as a catalogue; Add must fail and leave it
    // standing.
    std::filesystem::create_directory(File());
    Catalogue catalogue(Lib());
    EXPECT_FALSE(catalogue.Add("new"));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

// Another program (an import from the command line) may add to the file after it was read:
// its line must survive the next addition.
TEST_F(CatalogueTest, AddKeepsALineWrittenAfterTheRead) {
    WriteBytes(File(), "alpha\r\n");
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Reload());
    // The file changes behind the catalogue after Reload; Add rereads before appending, so the
    // other line stays and also shows in Names.
    WriteBytes(File(), "alpha\r\nfrom elsewhere\r\n");
    ASSERT_TRUE(catalogue.Add("new"));
    EXPECT_EQ(ReadBytes(File()), "alpha\r\nfrom elsewhere\r\nnew\r\n");
    EXPECT_EQ(catalogue.Names(), (QStringList{"alpha", "from elsewhere", "new"}));
}

// A file of the same size and time is taken as unchanged: the names are not read again.
TEST_F(CatalogueTest, RefreshKeepsTheNamesOfAnUnchangedFile) {
    WriteBytes(File(), "alpha\r\n");
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Reload());
    const auto written = std::filesystem::last_write_time(File());
    WriteBytes(File(), "omega\r\n");
    // "omega\r\n" has the same seven bytes as "alpha\r\n", and the old write time is put back, so
    // size and time both match what Refresh saw.
    std::filesystem::last_write_time(File(), written);
    ASSERT_TRUE(catalogue.Refresh());
    EXPECT_EQ(catalogue.Names(), QStringList{"alpha"});
    ASSERT_TRUE(catalogue.Reload());
    // Reload ignores size and time and reads the file again, so only it picks up the new name.
    EXPECT_EQ(catalogue.Names(), QStringList{"omega"});
}

// A name counts as taken when the catalogue lists it or when a library file of that name already
// lies in the folder.
struct FreeNameCase {
    const char* name;
    std::string catalogue;    // the catalogue's bytes
    const char* libraryFile;  // a library file in the folder, or none
    QString wished;
    QString expected;
};

class FreeNameTest : public CatalogueTest, public ::testing::WithParamInterface<FreeNameCase> {};

TEST_P(FreeNameTest, TakesTheFirstNameNothingHolds) {
    WriteBytes(File(), GetParam().catalogue);
    // The library file holds any bytes; only its existence matters to FreeName.
    if (GetParam().libraryFile != nullptr) WriteBytes(Lib() / GetParam().libraryFile, "a/b");
    Catalogue catalogue(Lib());
    ASSERT_TRUE(catalogue.Reload());
    std::string problem;
    EXPECT_EQ(catalogue.FreeName(GetParam().wished, problem), GetParam().expected);
    // On success FreeName leaves problem empty.
    EXPECT_EQ(problem, "");
}

// "OnTheList" matches " words " once trimmed and gets "(2)"; "ListedTwice" has "(2)" taken too and
// gets "(3)"; in "CutToFitTheSuffix" 240 x's leave no room, so the name is cut to 236 and " (2)"
// adds the last four bytes.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, FreeNameTest,
    ::testing::Values(
        FreeNameCase{"Free", "alpha\r\n", nullptr, "words", "words"},
        FreeNameCase{"OnTheList", "alpha\r\n words \r\n", nullptr, "words", "words (2)"},
        FreeNameCase{"ListedTwice", "words\r\nwords (2)\r\n", nullptr, "words", "words (3)"},
        FreeNameCase{"FileWithoutListItem", "alpha\r\n", "words.ini", "words", "words (2)"},
        FreeNameCase{"Reserved", "alpha\r\n", nullptr, "今日复习", "今日复习 (2)"},
        FreeNameCase{"CutToFitTheSuffix", std::string(240, 'x') + "\r\n", nullptr,
                     QString(240, u'x'), QString(236, u'x') + " (2)"}),
    test::RowName());

struct ReservedCase {
    const char* name;
    QString text;
    bool reserved;
};

class ReservedNameTest : public ::testing::TestWithParam<ReservedCase> {};

// What the player cannot tell apart from a reserved name on the screen is that name.
TEST_P(ReservedNameTest, IsComparedAsTheNameShows) {
    // Reserved names match after spaces and invisible marks (zero-width space, BOM, direction
    // mark, U+0085) are stripped from the ends only; an ideographic space between the characters
    // makes another name.
    EXPECT_EQ(IsReservedLibraryName(GetParam().text), GetParam().reserved);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ReservedNameTest,
    ::testing::Values(ReservedCase{"Exact", "今日复习", true},
                      ReservedCase{"AsciiSpaces", " 错词本\t", true},
                      ReservedCase{"IdeographicSpace", "今日复习\u3000", true},
                      ReservedCase{"ZeroWidthSpace", "\u200b临时词库", true},
                      ReservedCase{"ByteOrderMarkAndDirectionMark", "\ufeff词库列表\u200f", true},
                      ReservedCase{"NextLineControl", "今日复习\u0085", true},
                      ReservedCase{"InnerSpaceIsADifferentName", "今日\u3000复习", false},
                      ReservedCase{"OtherName", "今日单词", false}),
    test::RowName());

struct CutCase {
    const char* name;
    QString text;
    QString suffix;
    QString expected;
};

class CutToFitTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToFitTest, KeepsWholeCharactersWithinTheUtf8Limit) {
    const QString cut = CutToFit(GetParam().text, GetParam().suffix);
    EXPECT_EQ(cut, GetParam().expected);
    // Whatever the cut, its UTF-8 form never exceeds kLibraryNameBytes; the cases below show that
    // limit is 240 bytes.
    EXPECT_LE(static_cast<std::size_t>(cut.toUtf8().size()), kLibraryNameBytes);
}

// "词" takes three bytes in UTF-8, "😀" four (and two QChars).
const QString kWord = QStringLiteral("词");
const QString kFace = QStringLiteral("😀");

// 81 "词" is 243 bytes, cut to 80 (240); with the four bytes of " (2)", 79 would make 241, so 78
// remain; 60 faces plus "a" is 241 bytes, and with the suffix 59 faces (236) fit without splitting
// a surrogate pair; 238 x's plus ". y" is cut to 240 bytes, then the trailing ". " goes.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CutToFitTest,
    ::testing::Values(
        CutCase{"FitsAsItIs", QString(240, u'x'), "", QString(240, u'x')},
        CutCase{"ThreeByteCharacters", kWord.repeated(81), "", kWord.repeated(80)},
        CutCase{"RoomForTheSuffix", kWord.repeated(80), " (2)", kWord.repeated(78) + " (2)"},
        CutCase{"SurrogatePairsStayWhole", kFace.repeated(60) + "a", " (2)",
                kFace.repeated(59) + " (2)"},
        CutCase{"SpacesAndDotsAtTheCutGo", QString(238, u'x') + ". y", "", QString(238, u'x')}),
    test::RowName());

TEST_F(CatalogueTest, FreeNameGivesTheReasonWhenTheFolderCannotBeChecked) {
    // MakePathObstacles sets up the unusable path under "loop", so the folder cannot be listed to
    // check which names are free.
    MakePathObstacles();
    Catalogue catalogue(Root() / "loop" / "Lib");
    std::string problem;
    // FreeName gives no name at all rather than one it could not check, and puts the reason in
    // problem.
    EXPECT_EQ(catalogue.FreeName("words", problem), std::nullopt);
    EXPECT_NE(problem, "");
}

}  // namespace
}  // namespace glossimo
