// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryFigures.h"

#include <gtest/gtest.h>

namespace glossimo {
namespace {

HistoryRow Row(const char* when, const char* library, int pairs, double seconds) {
    return HistoryRow{when, library, false, 2, 1, pairs, 0, 0, seconds, 100, false};
}

const std::vector<HistoryRow> kRows = {
    Row("2026-03-02T08:00:00", "B", 18, 90),
    Row("2026-03-01T08:00:00", "A", 9, 60),
    Row("2026-03-02T08:00:00", "A", 36, 150.5),
};

TEST(HistoryFiguresTest, TotalsAddUpChallengesPairsAndTime) {
    EXPECT_EQ(Total(kRows), (HistoryTotals{3, 63, 300.5}));
    EXPECT_EQ(Total({}), HistoryTotals{});
}

TEST(HistoryFiguresTest, SecondsPerLevelCountsAtTheChallengesPace) {
    EXPECT_DOUBLE_EQ(SecondsPerLevel(kRows[0]), 90);
    EXPECT_DOUBLE_EQ(SecondsPerLevel(kRows[1]), 120) << "half a level in a minute";
    EXPECT_DOUBLE_EQ(SecondsPerLevel(Row("2026-03-01T08:00:00", "A", 0, 30)), 0);
}

TEST(HistoryFiguresTest, LibrariesAreListedOnceInNameOrder) {
    EXPECT_EQ(LibrariesPlayed(kRows), (QStringList{"A", "B"}));
}

// The order of the names' UTF-8 bytes: a character beyond the basic plane (four bytes) comes
// after a full-width letter (three bytes), though its UTF-16 form would sort first.
TEST(HistoryFiguresTest, NamesAreOrderedAsTheirBytesInTheFile) {
    const std::vector<HistoryRow> rows = {Row("2026-03-01T08:00:00", "𝐀", 1, 1),
                                          Row("2026-03-01T08:00:00", "Ａ", 1, 1),
                                          Row("2026-03-01T08:00:00", "中", 1, 1)};
    EXPECT_EQ(LibrariesPlayed(rows), (QStringList{"中", "Ａ", "𝐀"}));
}

TEST(HistoryFiguresTest, RowsOfOneLibraryOrAll) {
    EXPECT_EQ(RowsOf(kRows, "A"), (std::vector<HistoryRow>{kRows[1], kRows[2]}));
    EXPECT_EQ(RowsOf(kRows, ""), kRows);
    EXPECT_TRUE(RowsOf(kRows, "C").empty());
}

TEST(HistoryFiguresTest, OldestFirstKeepsFileOrderWithinASecond) {
    EXPECT_EQ(OldestFirst(kRows, "2026-12-14T00:00:00"),
              (std::vector<HistoryRow>{kRows[1], kRows[0], kRows[2]}));
}

// Rows written while the clock was ahead stay after the row before them, whatever their date.
TEST(HistoryFiguresTest, RowsDatedInTheFutureStayWhereTheyWerePlayed) {
    const std::vector<HistoryRow> rows = {
        Row("2099-01-01T08:00:00", "ahead first", 1, 1),
        Row("2026-03-01T08:00:00", "A", 1, 1),
        Row("2099-01-01T08:00:00", "ahead", 1, 1),
        Row("2030-01-01T08:00:00", "ahead again", 1, 1),
        Row("2026-03-03T08:00:00", "later", 1, 1),
        Row("2026-03-02T08:00:00", "earlier", 1, 1),
    };
    EXPECT_EQ(OldestFirst(rows, "2026-12-14T00:00:00"),
              (std::vector<HistoryRow>{rows[0], rows[1], rows[2], rows[3], rows[5], rows[4]}));
}

}  // namespace
}  // namespace glossimo
