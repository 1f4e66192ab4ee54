// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "records/HistoryCsv.h"
#include "records/HistoryFile.h"

namespace glossimo {
namespace {

// Fields in column order; false in the third maps to "study" and false in the last to "quit", as
// the formatted lines below show.
const HistoryRow kQuitStudy{
    "2026-03-01T09:15:00", "日常词汇300", false, 3, 1, 20, 4, 2, 95.5, 80.0, false};
// The comma and quotes in the library name make the formatter quote the field.
const HistoryRow kFinishedMatch{
    "2026-03-02T20:01:59", "Travel, \"abroad\"", true, 1, 1, 18, 0, 0, 61.25, 100, true};

TEST(HistoryLineTest, RowsSurviveFormattingAndParsing) {
    for (const HistoryRow& row : {kQuitStudy, kFinishedMatch}) {
        const std::string line = FormatHistoryLine(row);
        // Every field, the doubles included, must come back equal after formatting and parsing.
        EXPECT_EQ(ParseHistoryLine(line), row) << line;
    }
}

TEST(HistoryLineTest, WritesTheAgreedColumns) {
    // Seconds are written with three decimals and accuracy with two, so 95.5 becomes "95.500" and
    // 80 becomes "80.00".
    EXPECT_EQ(FormatHistoryLine(kQuitStudy),
              "2026-03-01T09:15:00,日常词汇300,study,3,1,20,4,2,95.500,80.00,quit");
    EXPECT_EQ(FormatHistoryLine(kFinishedMatch),
              "2026-03-02T20:01:59,\"Travel, \"\"abroad\"\"\",match,1,1,18,0,0,61.250,100.00,"
              "finished");
}

TEST(HistoryLineTest, LineBreaksInALibraryNameKeepTheRowOnOneLine) {
    HistoryRow row = kQuitStudy;
    row.library = "two\r\nlines";
    const std::string line = FormatHistoryLine(row);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    ASSERT_TRUE(ParseHistoryLine(line));
    // CR and LF each become one space, so "two\r\nlines" reads back as "two  lines" with two
    // spaces.
    EXPECT_EQ(ParseHistoryLine(line)->library, "two  lines");
}

class DamagedHistoryLine : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedHistoryLine, IsNotARow) {
    // Each line, the header itself included, parses to no row at all rather than to a partial one.
    EXPECT_FALSE(ParseHistoryLine(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedHistoryLine,
    ::testing::Values(
        "",
        "date_time,library,mode,levels_chosen,levels_finished,pairs_matched,errors,hints,"
        "seconds,accuracy_percent,outcome",
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,95.500,80.00",              // a field short
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,95.500,80.00,quit,extra",   // one too many
        "2026-02-30T09:15:00,lib,study,3,1,20,4,2,95.500,80.00,quit",         // no such day
        "yesterday,lib,study,3,1,20,4,2,95.500,80.00,quit",                   // not a date
        "2026-03-01T09:15:00,,study,3,1,20,4,2,95.500,80.00,quit",            // no library
        "2026-03-01T09:15:00,lib,exam,3,1,20,4,2,95.500,80.00,quit",          // unknown mode
        "2026-03-01T09:15:00,lib,study,three,1,20,4,2,95.500,80.00,quit",     // not a number
        "2026-03-01T09:15:00,lib,study,3,1,-20,4,2,95.500,80.00,quit",        // negative
        "2026-03-01T09:15:00,lib,study,0,0,20,4,2,95.500,80.00,quit",         // no levels
        "2026-03-01T09:15:00,lib,study,3,4,20,4,2,95.500,80.00,quit",         // more than chosen
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,95.500,180.00,quit",        // over 100 %
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,inf,80.00,quit",            // endless time
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,infinity,80.00,quit",       // endless time
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,nan,80.00,quit",            // not a time
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,1e300,80.00,quit",          // beyond a lifetime
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,400000000,80.00,quit",      // over ten years
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,95.500,nan,quit",           // not a percentage
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,95.500,-nan,quit",          // not a percentage
        "2026-03-01T09:15:00,lib,study,3,1,20,4,2,95.500,80.00,gave up",      // unknown outcome
        "2026-03-01T09:15:00,\"lib,study,3,1,20,4,2,95.500,80.00,quit",       // open quote
        "2026-03-01T09:15:00,\"lib\"x,study,3,1,20,4,2,95.500,80.00,quit"));  // text after quote

class HistoryFileTest : public test::TempFolderTest {
  protected:
    std::filesystem::path File() const { return Root() / kHistoryFileName; }
    // Rows end in a bare LF, as AppendHistory writes them.
    static std::string Line(const HistoryRow& row) { return FormatHistoryLine(row) + "\n"; }
    static std::string Header() { return std::string(HistoryHeader()) + "\n"; }
};

TEST_F(HistoryFileTest, NewFileStartsWithTheHeader) {
    // The first append to a missing file writes the header before the row; the second adds only
    // its row.
    ASSERT_TRUE(AppendHistory(File(), kQuitStudy));
    ASSERT_TRUE(AppendHistory(File(), kFinishedMatch));
    EXPECT_EQ(ReadBytes(File()), Header() + Line(kQuitStudy) + Line(kFinishedMatch));
    const HistoryRead read = ReadHistory(File());
    EXPECT_EQ(read.rows, (std::vector<HistoryRow>{kQuitStudy, kFinishedMatch}));
    EXPECT_EQ(read.skippedLines, 0);
}

TEST_F(HistoryFileTest, DamagedLinesAreSkippedWhenReadAndKeptWhenAppending) {
    // A BOM, the header, one good row, then a truncated CRLF row, bytes that are not UTF-8, an
    // empty line, a row with seconds out of range, and a last row with no line end.
    const std::string damaged = "\xEF\xBB\xBF" + Header() + Line(kQuitStudy) +
                                "2026-03-01T09:15:00,lib,st\r\n" + "\xFF\xFE garbage\r\n" + "\n" +
                                "2026-03-01T09:15:00,lib,study,3,1,20,4,2,1e300,80.00,quit\r\n" +
                                "some,foreign,row";
    WriteBytes(File(), damaged);
    HistoryRead read = ReadHistory(File());
    EXPECT_EQ(read.rows, std::vector<HistoryRow>{kQuitStudy});
    // Four lines are skipped: the truncated row, the bad bytes, the 1e300 row and the foreign row;
    // the header and the empty line are not counted.
    EXPECT_EQ(read.skippedLines, 4);

    ASSERT_TRUE(AppendHistory(File(), kFinishedMatch));
    // The damaged bytes stay as they were; a "\n" is added first because the file did not end in a
    // line break, so the new row starts on its own line.
    EXPECT_EQ(ReadBytes(File()), damaged + "\n" + Line(kFinishedMatch));
    read = ReadHistory(File());
    EXPECT_EQ(read.rows, (std::vector<HistoryRow>{kQuitStudy, kFinishedMatch}));
    // The foreign row, now ended by that "\n", is still skipped, so the count stays at four.
    EXPECT_EQ(read.skippedLines, 4);
}

TEST_F(HistoryFileTest, MissingFileHasNoRows) {
    const HistoryRead read = ReadHistory(File());
    EXPECT_TRUE(read.rows.empty());
    EXPECT_EQ(read.skippedLines, 0);
}

TEST_F(HistoryFileTest, FileThatCannotBeReadIsNeitherReplacedNorLost) {
    std::filesystem::create_directory(File());  // exists, but holds no bytes to read
    // Append fails instead of writing a new file in place of the directory.
    EXPECT_FALSE(AppendHistory(File(), kQuitStudy));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(HistoryFileTest, LinkToItselfIsNotReplaced) {
    // The link points at its own name, so following it leads nowhere; Append must fail and leave
    // the link as it is.
    std::filesystem::create_symlink(File().filename(), File());
    EXPECT_FALSE(AppendHistory(File(), kQuitStudy));
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
}

TEST_F(HistoryFileTest, FailedWriteReportsFailure) {
    // The parent folder does not exist, so the write fails and Append reports it.
    EXPECT_FALSE(AppendHistory(Root() / "no such folder" / kHistoryFileName, kQuitStudy));
}

}  // namespace
}  // namespace glossimo
