// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RowName.h"

namespace glossimo::test {
namespace {

class FormattingTest : public GameFixture {};

// The bracketed part is dropped and " / " goes between word and meaning; a line that already has a
// slash stays as it was; every line ends in CRLF.
TEST_F(FormattingTest, RewritesTheChosenLibraryInPlace) {
    WriteLibrary(kLibrary, {"apple [apl] 苹果", "look up [luk ap] 查阅", "ready/准备好的"});
    StartGame();
    TheGame().FormatLibraryClicked();
    EXPECT_EQ(ReadText("Lib/基础.ini"), "apple / 苹果\r\nlook up / 查阅\r\nready/准备好的\r\n");
}

TEST_F(FormattingTest, AUtf8LibraryStaysUtf8WithItsIpa) {
    // Compared as raw bytes, since ReadText turns GBK into UTF-8: the byte order mark and the
    // UTF-8 text must survive, and only the bracketed IPA goes.
    WriteBytes(LibFile(kLibrary),
               "\xEF\xBB\xBF"
               "ship [ʃɪp] 船\nsing [sɪŋ] 唱\n");
    StartGame();
    TheGame().FormatLibraryClicked();
    EXPECT_EQ(ReadBytes(LibFile(kLibrary)),
              "\xEF\xBB\xBF"
              "ship / 船\r\nsing / 唱\r\n");
}

TEST_F(FormattingTest, ConvertedLinesArePlayable) {
    QStringList raw;
    for (const QString& line : NumberedLines(18)) {
        const qsizetype slash = line.indexOf(u'/');
        // Each line becomes "wordNN[x]意思NN", with no slash left, so only formatting can make it
        // splittable again.
        raw.append(line.left(slash) + "[x]" + line.mid(slash + 1));
    }
    WriteLibrary(kLibrary, raw);
    StartGame();
    TheGame().FormatLibraryClicked();
    StartChallenge();
    ClickPair("word01", "意思01");
    EXPECT_EQ(ports.view.message, "word01 = 意思01");
}

struct UnformattableRow {
    const char* name;
    const char* catalogueName;
};

class UnformattableLibraryTest : public GameFixture,
                                 public testing::WithParamInterface<UnformattableRow> {};

TEST_P(UnformattableLibraryTest, ShowsAnErrorBoxAndLeavesFilesAlone) {
    // The three rows give a name with no file, an empty name and a path leading out of Lib; each
    // gives exactly one error box and leaves 基础.ini untouched.
    WriteCatalogue({GetParam().catalogueName});
    const std::string before = ReadText("Lib/基础.ini");
    StartGame();
    TheGame().FormatLibraryClicked();
    ASSERT_EQ(ports.dialogs.shown.size(), 1u);
    EXPECT_EQ(ports.dialogs.shown.front().kind, ShownBox::Kind::Error);
    EXPECT_EQ(ports.dialogs.shown.front().text, "无法读取所选词库文件!");
    EXPECT_EQ(ReadText("Lib/基础.ini"), before);
}

INSTANTIATE_TEST_SUITE_P(Formatting, UnformattableLibraryTest,
                         testing::Values(UnformattableRow{"MissingFile", "没有"},
                                         UnformattableRow{"NothingChosen", ""},
                                         UnformattableRow{"LeavesTheLibFolder", "../Lib/基础"}),
                         RowName());

}  // namespace
}  // namespace glossimo::test
