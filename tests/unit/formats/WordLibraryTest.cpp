// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/WordLibrary.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"

namespace glossimo {
namespace {

struct SplitCase {
    const char* name;
    QString line;
    WordPair expected;
};

class SplitWordPairTest : public ::testing::TestWithParam<SplitCase> {};

// SplitWordPair cuts at the first slash only and keeps the spaces on both sides. A line with no
// slash becomes an empty word, with the whole line as its meaning.
TEST_P(SplitWordPairTest, SplitsAtTheFirstSlashWithoutTrimming) {
    EXPECT_EQ(SplitWordPair(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWordPairTest,
    ::testing::Values(
        SplitCase{"Plain", QStringLiteral("apple/苹果"), {"apple", QStringLiteral("苹果")}},
        SplitCase{"SecondSlashStaysInMeaning", "and/or/and-or", {"and", "or/and-or"}},
        SplitCase{"SpacesAroundSlashKept", "look after / care", {"look after ", " care"}},
        SplitCase{"NoSlash", "no pair here", {"", "no pair here"}},
        SplitCase{"EndsWithOnlySlash", "alone/", {"alone", ""}},
        SplitCase{"StartsWithSlash", "/meaning", {"", "meaning"}},
        SplitCase{"Empty", "", {"", ""}}),
    test::RowName());

// What the game writes back (missed words, imports) is the line it read.
TEST(JoinWordPairTest, GivesBackTheLineThatWasSplit) {
    // Every line chosen here contains a slash, and splitting then joining must give back the exact
    // text, spaces and later slashes included.
    for (const QString& line : {QStringLiteral("apple/苹果"), QStringLiteral("and/or/and-or"),
                                QStringLiteral("look after / care"), QStringLiteral("/")}) {
        EXPECT_EQ(JoinWordPair(SplitWordPair(line)), line);
    }
}

struct PathCase {
    const char* name;
    QString catalogueName;
    std::filesystem::path expectedFile;  // empty when the name must be refused
};

class LibraryFilePathTest : public ::testing::TestWithParam<PathCase> {};

// LibraryFilePath trims spaces and control characters from the catalogue name and appends ".ini"
// inside the folder. It gives nullopt for a name that is empty after trimming, that uses ".." as a
// path step, or that contains a slash, a backslash, a NUL or an absolute path.
TEST_P(LibraryFilePathTest, StaysInsideTheLibraryFolder) {
    const std::filesystem::path folder = "Lib";
    const auto path = LibraryFilePath(folder, GetParam().catalogueName);
    if (GetParam().expectedFile.empty()) {
        // The streamed message is evaluated only when the expectation fails, which is when path
        // holds a value, so the dereference runs only in that case.
        EXPECT_FALSE(path.has_value()) << *path;
    } else {
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, folder / GetParam().expectedFile);
    }
}

// Dots are refused only as a whole path step, so "a..b" is accepted while ".." and "../secret" are
// not. Chinese names must map to a UTF-8 file name, and the 嘰 row must be accepted.
INSTANTIATE_TEST_SUITE_P(
    Names, LibraryFilePathTest,
    ::testing::Values(
        PathCase{"Ascii", "words", "words.ini"},
        PathCase{"TrimmedOfSpacesAndControls", " \t words \r", "words.ini"},
        PathCase{"InnerSpacesKept", "daily words", "daily words.ini"},
        PathCase{"ChineseNameGivesUtf8File", QStringLiteral("英语"), u8"英语.ini"},
        PathCase{"GbkTrailByteLikeBackslashAllowed", QStringLiteral("嘰"), u8"嘰.ini"},
        PathCase{"DotsInsideNameAllowed", "a..b", "a..b.ini"}, PathCase{"Empty", "", ""},
        PathCase{"OnlySpaces", "  \t ", ""}, PathCase{"ParentFolder", "../secret", ""},
        PathCase{"JustDotDot", "..", ""}, PathCase{"SubFolder", "sub/words", ""},
        PathCase{"Backslash", "sub\\words", ""}, PathCase{"Absolute", "/etc/passwd", ""},
        PathCase{"EmbeddedNul", QString::fromUtf8("a\0b", 3), ""}),
    test::RowName());

// Each test gets a fresh Lib folder under the temporary root, and SetUp creates it before any file
// is written into it.
class LibraryFilesTest : public test::TempFolderTest {
  protected:
    void SetUp() override { std::filesystem::create_directory(Lib()); }
    std::filesystem::path Lib() const { return Root() / "Lib"; }
};

TEST_F(LibraryFilesTest, LoadsEveryLineOfTheLibraryIncludingBlankOnes) {
    // Lines break at CRLF, at a lone CR and at a lone LF alike. Blank lines and lines of only
    // spaces are kept as they are. The name " words " is trimmed to find words.ini.
    WriteBytes(Lib() / "words.ini", "a/1\r\n\r\nb/2\rno slash\n  \nc/3");
    EXPECT_EQ(LoadWordLibrary(Lib(), QStringLiteral(" words ")),
              (QStringList{"a/1", "", "b/2", "no slash", "  ", "c/3"}));
}

TEST_F(LibraryFilesTest, FinalLineBreakAddsNoEmptyLine) {
    WriteBytes(Lib() / "words.ini", "a/1\r\nb/2\r\n");
    EXPECT_EQ(LoadWordLibrary(Lib(), QStringLiteral("words")), (QStringList{"a/1", "b/2"}));
}

TEST_F(LibraryFilesTest, FindsAGbkNamedLibraryUnderItsUtf8FileName) {
    WriteBytes(Lib() / u8"英语.ini", "x/y");
    EXPECT_EQ(LoadWordLibrary(Lib(), QStringLiteral("英语")), QStringList{"x/y"});
}

TEST_F(LibraryFilesTest, MissingLibraryGivesNothing) {
    // A missing file gives nullopt rather than an empty list.
    EXPECT_FALSE(LoadWordLibrary(Lib(), QStringLiteral("absent")).has_value());
}

TEST_F(LibraryFilesTest, NameLeadingOutOfTheFolderReadsNothing) {
    // secret.ini really exists one level up, so the nullopt comes from the refused name, not from
    // a missing file.
    WriteBytes(Root() / "secret.ini", "hidden/line");
    EXPECT_FALSE(LoadWordLibrary(Lib(), QStringLiteral("../secret")).has_value());
}

TEST_F(LibraryFilesTest, TemporaryLibraryReplacesTheFileWithCrLfLines) {
    const std::filesystem::path file = Lib() / u8"临时词库.ini";
    WriteBytes(file, "old/content\r\nmore/lines\r\n");
    // The old content is replaced entirely. Each line ends in CRLF, including the empty one and
    // the last one.
    ASSERT_TRUE(SaveTemporaryLibrary(Lib(), {"a/1", "", "b/2"}));
    EXPECT_EQ(ReadBytes(file), "a/1\r\n\r\nb/2\r\n");
}

TEST_F(LibraryFilesTest, TemporaryLibraryIsWrittenAsGbk) {
    const std::filesystem::path file = Lib() / u8"临时词库.ini";
    ASSERT_TRUE(SaveTemporaryLibrary(Lib(), {QStringLiteral("apple/苹果")}));
    // The meaning must come out in GBK bytes, not in the UTF-8 bytes of the source literal.
    EXPECT_EQ(ReadBytes(file), "apple/\xC6\xBB\xB9\xFB\r\n");
}

TEST_F(LibraryFilesTest, EmptyPoolWritesAnEmptyTemporaryLibrary) {
    const std::filesystem::path file = Lib() / u8"临时词库.ini";
    WriteBytes(file, "old/content\r\n");
    // An empty pool still truncates the existing file to zero bytes and reports success.
    ASSERT_TRUE(SaveTemporaryLibrary(Lib(), {}));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadBytes(file), "");
}

TEST_F(LibraryFilesTest, TemporaryLibraryReportsAFailedWrite) {
    // A directory standing where the file should be, and a parent folder that doesn't exist, both
    // make the save return false.
    std::filesystem::create_directory(Lib() / u8"临时词库.ini");
    EXPECT_FALSE(SaveTemporaryLibrary(Lib(), {"a/1"}));
    EXPECT_FALSE(SaveTemporaryLibrary(Root() / "NoSuchFolder", {"a/1"}));
}

}  // namespace
}  // namespace glossimo
