// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ScoreBook.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"
#include "common/Gb18030.h"

namespace glossimo {
namespace {

// A full record line: library and level names as the key, then the time text (TMS), the time units
// (TMI) and the error count (ERR). RecordText shows it as "3ERR/0:5:12.345(R)".
const std::string kStoredLine =
    "<LIB>Daily</LIB><LEV>5L</LEV><TMS>0:5:12.345</TMS><TMI>361</TMI><ERR>3</ERR>";

// Builds a book from file bytes, the only way lines get into it besides Update.
class ScoreBookTest : public test::TempFolderTest {
  protected:
    // The score file sits under the per-test temporary Root, so each test starts with no file at
    // all.
    std::filesystem::path File() const { return Root() / kScoreFileName; }

    // Ends each given line with CRLF, writes the bytes and loads them. The check inside catches a
    // failed load here, before a test reads a book that silently came up empty.
    ScoreBook BookWith(const LineList& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        WriteBytes(File(), bytes);
        ScoreBook book;
        EXPECT_EQ(book.Load(File()), ScoreBook::LoadResult::Loaded);
        return book;
    }
};

// Both names go into the key unchanged, spaces included, so any lookup must match them byte for
// byte.
TEST(RecordKeyTest, JoinsLibraryAndLevelElements) {
    EXPECT_EQ(RecordKey(" Daily ", "5L"), "<LIB> Daily </LIB><LEV>5L</LEV>");
}

// A line that holds no record stays in place. The new record is appended after it with its
// elements in the order TMS, TMI, ERR.
TEST_F(ScoreBookTest, FirstResultAppendsAFullRecordLine) {
    ScoreBook book = BookWith({"not a record"});
    EXPECT_TRUE(book.Update("Daily", "5L", "0:5:12.345", 361, 3));
    EXPECT_EQ(book.Lines(), (LineList{"not a record", kStoredLine}));
    EXPECT_EQ(book.RecordText("Daily", "5L"), "3ERR/0:5:12.345(R)");
}

// The names come as text and the file holds GBK bytes: a stored Chinese key is found, and a new
// one is written in GBK.
TEST_F(ScoreBookTest, ChineseNamesKeyTheFileInGbk) {
    // Utf8ToGb18030 turns the UTF-8 literal into the byte form the file holds, so the book meets
    // the line as it would come from disk.
    ScoreBook book = BookWith({Utf8ToGb18030(
        "<LIB>基础</LIB><LEV>单关</LEV><TMS>0:0:2.0</TMS><TMI>20</TMI><ERR>1</ERR>")});
    EXPECT_EQ(book.RecordText(QStringLiteral("基础"), QStringLiteral("单关")), "1ERR/0:0:2.0(R)");
    EXPECT_TRUE(book.Update(QStringLiteral("基础"), QStringLiteral("5关"), "0:0:1.0", 10, 0));
    EXPECT_EQ(
        book.Lines().back(),
        Utf8ToGb18030("<LIB>基础</LIB><LEV>5关</LEV><TMS>0:0:1.0</TMS><TMI>10</TMI><ERR>0</ERR>"));
    EXPECT_EQ(book.RecordText(QStringLiteral("基础"), QStringLiteral("5关")), "0ERR/0:0:1.0(R)");
}

// No Load happened, so the book has no lines, and a lookup gives empty text rather than failing.
TEST_F(ScoreBookTest, EmptyBookHasNoRecordText) {
    ScoreBook book;
    EXPECT_EQ(book.RecordText("Daily", "5L"), "");
}

// A trailing space, a different letter case or a different level each miss the stored key.
TEST_F(ScoreBookTest, RecordTextNeedsTheExactKey) {
    ScoreBook book = BookWith({kStoredLine});
    EXPECT_EQ(book.RecordText("Daily ", "5L"), "");
    EXPECT_EQ(book.RecordText("daily", "5L"), "");
    EXPECT_EQ(book.RecordText("Daily", "10L"), "");
}

struct OutcomeCase {
    const char* name;
    std::int32_t timeUnits;
    std::int32_t errors;
    // Whether Update must report the new result as beating the stored 3 errors and 361 units.
    bool isRecord;
};

class RecordRuleTest : public ScoreBookTest, public ::testing::WithParamInterface<OutcomeCase> {};

// On true, TMS, TMI and ERR are all replaced, and TMS takes the given text "new" as it is. On
// false, the stored line is left untouched. Errors are compared first: 2 errors in 5000 units beat
// 3 in 361. Units only decide equal error counts: 360 wins, while 361 ties and keeps the old
// record. -5 is compared as a plain number below 361.
TEST_P(RecordRuleTest, FewerErrorsWinThenFewerTimeUnits) {
    const OutcomeCase& row = GetParam();
    ScoreBook book = BookWith({kStoredLine});
    EXPECT_EQ(book.Update("Daily", "5L", "new", row.timeUnits, row.errors), row.isRecord);
    const std::string expected = row.isRecord ? "<LIB>Daily</LIB><LEV>5L</LEV><TMS>new</TMS><TMI>" +
                                                    std::to_string(row.timeUnits) + "</TMI><ERR>" +
                                                    std::to_string(row.errors) + "</ERR>"
                                              : kStoredLine;
    EXPECT_EQ(book.Lines(), LineList{expected});
}

INSTANTIATE_TEST_SUITE_P(Results, RecordRuleTest,
                         ::testing::Values(OutcomeCase{"Equal", 361, 3, false},
                                           OutcomeCase{"FewerErrorsLongerTime", 5000, 2, true},
                                           OutcomeCase{"EqualErrorsShorterTime", 360, 3, true},
                                           OutcomeCase{"EqualErrorsLongerTime", 362, 3, false},
                                           OutcomeCase{"MoreErrorsShorterTime", 1, 4, false},
                                           OutcomeCase{"NegativeUnitsStillCompared", -5, 3, true}),
                         test::RowName());

// The first line carrying the key is the only one shown and the only one rewritten. The later
// duplicate survives byte for byte.
TEST_F(ScoreBookTest, OnlyTheFirstLineWithTheKeyIsReadAndChanged) {
    const std::string second =
        "<LIB>Daily</LIB><LEV>5L</LEV><TMS>9:9:9.9</TMS><TMI>9</TMI><ERR>0</ERR>";
    ScoreBook book = BookWith({"other", kStoredLine, second});
    EXPECT_EQ(book.RecordText("Daily", "5L"), "3ERR/0:5:12.345(R)");
    EXPECT_TRUE(book.Update("Daily", "5L", "0:0:1.0", 100, 1));
    EXPECT_EQ(book.Lines(),
              (LineList{"other",
                        "<LIB>Daily</LIB><LEV>5L</LEV><TMS>0:0:1.0</TMS><TMI>100</TMI>"
                        "<ERR>1</ERR>",
                        second}));
}

// The key is searched for anywhere in the line, and the text before it is carried into the
// rewritten line.
TEST_F(ScoreBookTest, TextBeforeTheLibraryElementStillMatches) {
    ScoreBook book = BookWith({"note:" + kStoredLine});
    EXPECT_EQ(book.RecordText("Daily", "5L"), "3ERR/0:5:12.345(R)");
    EXPECT_TRUE(book.Update("Daily", "5L", "t", 100, 2));
    EXPECT_EQ(book.Lines(),
              LineList{"note:<LIB>Daily</LIB><LEV>5L</LEV><TMS>t</TMS><TMI>100</TMI><ERR>2</ERR>"});
}

// Only the panel text is trimmed around the time. This line has no TMI at all, yet RecordText
// still builds its text from ERR and TMS.
TEST_F(ScoreBookTest, TimeTextIsTrimmedOnThePanel) {
    ScoreBook book = BookWith({"<LIB>D</LIB><LEV>5L</LEV><TMS> 0:0:1.5\t</TMS><ERR>0</ERR>"});
    EXPECT_EQ(book.RecordText("D", "5L"), "0ERR/0:0:1.5(R)");
}

// With the same 2 errors, 5 units beat 10. The empty TMS element is then filled with the new time
// text.
TEST_F(ScoreBookTest, EmptyTimeElementIsShownEmptyAndReplaced) {
    ScoreBook book = BookWith({"<LIB>D</LIB><LEV>5L</LEV><TMS></TMS><TMI>10</TMI><ERR>2</ERR>"});
    EXPECT_EQ(book.RecordText("D", "5L"), "2ERR/(R)");
    EXPECT_TRUE(book.Update("D", "5L", "0:0:0.1", 5, 2));
    EXPECT_EQ(book.Lines(),
              LineList{"<LIB>D</LIB><LEV>5L</LEV><TMS>0:0:0.1</TMS><TMI>5</TMI><ERR>2</ERR>"});
}

// Without a TMS element the update writes only TMI and ERR and adds no time element. Here 1 error
// beats 2.
TEST_F(ScoreBookTest, MissingTimeElementStaysMissing) {
    ScoreBook book = BookWith({"<LIB>D</LIB><LEV>5L</LEV><TMI>10</TMI><ERR>2</ERR>"});
    EXPECT_EQ(book.RecordText("D", "5L"), "2ERR/(R)");
    EXPECT_TRUE(book.Update("D", "5L", "0:0:0.1", 5, 1));
    EXPECT_EQ(book.Lines(), LineList{"<LIB>D</LIB><LEV>5L</LEV><TMI>5</TMI><ERR>1</ERR>"});
}

// A line whose TMI or ERR is missing or no 32-bit decimal integer is beaten by any result and
// rewritten whole, so that the next result is compared with this one.
struct DamageCase {
    const char* name;
    std::string elements;  // what follows the key
};

class DamagedRecordTest : public ScoreBookTest, public ::testing::WithParamInterface<DamageCase> {};

// Even 1000 errors beat the damaged line. Everything after the key is then rebuilt, so stray text
// such as " tail" is lost while "note:" before the key stays. The second, worse result then loses,
// which shows the rebuilt numbers are the ones compared.
TEST_P(DamagedRecordTest, IsBeatenAndRewrittenWholeKeepingTheTextBeforeTheKey) {
    ScoreBook book = BookWith({"note:<LIB>D</LIB><LEV>5L</LEV>" + GetParam().elements});
    EXPECT_TRUE(book.Update("D", "5L", "0:1:0.0", 69444, 1000));
    EXPECT_EQ(book.Lines(), LineList{"note:<LIB>D</LIB><LEV>5L</LEV><TMS>0:1:0.0</TMS>"
                                     "<TMI>69444</TMI><ERR>1000</ERR>"});
    EXPECT_FALSE(book.Update("D", "5L", "0:2:0.0", 99999, 1001));
}

// A leading space in ERR is refused, and so is a value beyond 32 bits. In the last row the closing
// </TMS> comes only after TMI and ERR, and the line counts as damaged.
INSTANTIATE_TEST_SUITE_P(
    Elements, DamagedRecordTest,
    ::testing::Values(
        DamageCase{"UnitsNotANumber", "<TMS>x</TMS><TMI>abc</TMI><ERR>0</ERR>"},
        DamageCase{"UnitsEmpty", "<TMS>x</TMS><TMI></TMI><ERR>0</ERR>"},
        DamageCase{"UnitsFraction", "<TMS>x</TMS><TMI>1.5</TMI><ERR>0</ERR>"},
        DamageCase{"ErrorsNotANumber", "<TMS>x</TMS><TMI>1</TMI><ERR>many</ERR>"},
        DamageCase{"ErrorsWithSpace", "<TMS>x</TMS><TMI>1</TMI><ERR> 0</ERR>"},
        DamageCase{"ErrorsBeyond32Bits", "<TMS>x</TMS><TMI>1</TMI><ERR>-9999999999</ERR>"},
        DamageCase{"UnitsMissing", "<TMS>x</TMS><ERR>0</ERR>"},
        DamageCase{"ErrorsMissing", "<TMS>x</TMS><TMI>1</TMI>"},
        DamageCase{"ElementsOutOfOrderWithTrailingText", "<ERR>0</ERR><TMI>x</TMI> tail"},
        DamageCase{"NothingAfterTheKey", ""},
        DamageCase{"TimeWithoutItsClosingTagHoldsTheNumbers",
                   "<TMS>x<TMI>1</TMI><ERR>1001</ERR></TMS>"}),
    test::RowName());

TEST_F(ScoreBookTest, LoadReadsEveryLineInOrder) {
    // Lines may end with LF or CRLF. "free text\n" ends one line, and the CRLF after it then ends
    // an empty line. The final line break adds no further line.
    WriteBytes(File(), kStoredLine + "\r\nfree text\n\r\n");
    ScoreBook book;
    EXPECT_EQ(book.Load(File()), ScoreBook::LoadResult::Loaded);
    EXPECT_EQ(book.Lines(), (LineList{kStoredLine, "free text", ""}));
}

// A missing file is created on disk with no bytes, and Load reports CreatedEmpty rather than
// Loaded.
TEST_F(ScoreBookTest, MissingFileIsCreatedEmpty) {
    ScoreBook book;
    EXPECT_EQ(book.Load(File()), ScoreBook::LoadResult::CreatedEmpty);
    EXPECT_TRUE(book.Lines().empty());
    ASSERT_TRUE(std::filesystem::is_regular_file(File()));
    EXPECT_EQ(ReadBytes(File()), "");
}

// The folder does not exist, so the file cannot be created, and the book stays with no lines.
TEST_F(ScoreBookTest, FileThatCannotBeCreatedIsReported) {
    ScoreBook book;
    EXPECT_EQ(book.Load(Root() / "NoSuchFolder" / kScoreFileName),
              ScoreBook::LoadResult::CreateFailed);
    EXPECT_TRUE(book.Lines().empty());
}

// The entry exists but never opens. Load reports CreateFailed, drops the lines loaded before, and
// does not replace the link with a new file.
TEST_F(ScoreBookTest, UnreadableEntryIsReportedAndLeftAlone) {
    ScoreBook book = BookWith({kStoredLine});
    std::filesystem::remove(File());
    std::filesystem::create_symlink(File().filename(), File());  // a link to itself never opens
    EXPECT_EQ(book.Load(File()), ScoreBook::LoadResult::CreateFailed);
    EXPECT_TRUE(book.Lines().empty());
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
}

// A file that is there but cannot be read holds records nobody has seen: the book never
// writes over it, and once it reads again the results kept since are applied to its lines.
class UnreadScoreFileTest : public ScoreBookTest {
  protected:
    // Every test here starts with a book whose Load failed on an entry that exists, the unread
    // state that ReloadIfUnread and Save check.
    void SetUp() override {
        std::filesystem::create_symlink(File().filename(), File());  // a link to itself
        ASSERT_EQ(book.Load(File()), ScoreBook::LoadResult::CreateFailed);
    }

    // Removing the link first makes WriteBytes create a regular file in its place instead of
    // writing through the link.
    void MakeReadable(const std::string& bytes) {
        std::filesystem::remove(File());
        WriteBytes(File(), bytes);
    }

    // Shared by SetUp and the test body, so results kept while unread carry over into the reload.
    ScoreBook book;
};

// Update still works in memory while the file stays unreadable. The reload finds nothing to read,
// Save refuses and returns false, the link survives, and the panel shows the kept result.
TEST_F(UnreadScoreFileTest, IsNotWrittenOverWhileItStaysUnreadable) {
    EXPECT_TRUE(book.Update("Daily", "5L", "t", 1, 0));
    book.ReloadIfUnread(File());
    EXPECT_FALSE(book.Save(File()));
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(book.RecordText("Daily", "5L"), "0ERR/t(R)");
}

// After the reload the file's lines come first. The kept Daily result, 9 errors, loses to the
// stored 3 errors, so that line stays as read. The kept Other result joins the lines, and the
// later 40 units then beat its 50 at equal errors.
TEST_F(UnreadScoreFileTest, ReadableAgainGetsTheKeptResultsAppliedToItsLines) {
    book.Update("Other", "5L", "first", 50, 1);
    book.Update("Daily", "5L", "worse", 900, 9);
    MakeReadable("free text\r\n" + kStoredLine + "\r\n");

    book.ReloadIfUnread(File());
    EXPECT_TRUE(book.Update("Other", "5L", "second", 40, 1));

    ASSERT_TRUE(book.Save(File()));
    EXPECT_EQ(
        ReadBytes(File()),
        "free text\r\n" + kStoredLine +
            "\r\n<LIB>Other</LIB><LEV>5L</LEV><TMS>second</TMS><TMI>40</TMI><ERR>1</ERR>\r\n");
}

// If the second reload read the file again, the stored 3-error line would replace the kept 0-error
// result shown here.
TEST_F(UnreadScoreFileTest, ReloadsOnlyOnce) {
    MakeReadable(kStoredLine + "\r\n");
    book.ReloadIfUnread(File());
    book.Update("Daily", "5L", "t", 1, 0);
    book.ReloadIfUnread(File());
    EXPECT_EQ(book.RecordText("Daily", "5L"), "0ERR/t(R)");
}

// Every line, the last one included, ends with CRLF.
TEST_F(ScoreBookTest, SaveWritesEveryLineWithCrLf) {
    ScoreBook book = BookWith({"free text"});
    book.Update("Daily", "5L", "0:5:12.345", 361, 3);
    ASSERT_TRUE(book.Save(File()));
    EXPECT_EQ(ReadBytes(File()), "free text\r\n" + kStoredLine + "\r\n");
}

// A missing folder and a path that is a directory both make Save return false. Neither failure
// clears the two lines held in memory.
TEST_F(ScoreBookTest, FailedSaveKeepsTheBookInMemory) {
    ScoreBook book = BookWith({kStoredLine});
    book.Update("Other", "5L", "t", 1, 0);
    EXPECT_FALSE(book.Save(Root() / "NoSuchFolder" / kScoreFileName));
    std::filesystem::create_directory(Root() / "Taken");
    EXPECT_FALSE(book.Save(Root() / "Taken"));
    EXPECT_EQ(book.Lines().size(), 2u);
}

}  // namespace
}  // namespace glossimo
