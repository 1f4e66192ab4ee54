// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>

#include "records/HistoryCsv.h"
#include "records/HistoryFile.h"
#include "ui/history/HistoryChart.h"
#include "ui/history/HistoryTable.h"
#include "ui/history/HistoryWindow.h"

namespace glossimo {
namespace {

constexpr int kDays = 36;
// Day d plays library d % 3, so each library gets 12 of the 36 days.
const char* const kLibraries[] = {"日常词汇300", "旅行英语150", "常用短语150"};

// A history of 36 challenges, one a day in March and April, the libraries taken in turn;
// the file lists them in a shuffled order and holds two damaged lines.
class HistoryWindowTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const {
        return std::filesystem::path(folder_.path().toStdString()) / kHistoryFileName;
    }

    // Day 0 is March 1; days with d % 4 == 3 are quit after 9 pairs; seconds are 100 + d and
    // accuracy 50 + d.
    static HistoryRow Day(int day) {
        const QString when = QDate(2026, 3, 1).addDays(day).toString(Qt::ISODate) + "T19:30:00";
        const bool finished = day % 4 != 3;
        const int pairs = finished ? 36 : 9;
        return HistoryRow{
            when,    kLibraries[day % 3], day % 2 == 0, 2,       finished ? 2 : 0, pairs, day % 5,
            day % 3, 100.0 + day,         50.0 + day,   finished};
    }

    void WriteFixture() {
        for (int i = 0; i < kDays; ++i) {
            // Since 7 and 36 share no factor, i * 7 % 36 visits each day once; i = 1 gives day 7
            // and i = 6 gives 42 - 36 = 6.
            ASSERT_TRUE(AppendHistory(File(), Day(i * 7 % kDays)));  // 7 and 36 share no factor
            // One damaged line goes in after the eleventh row, in the middle of the file; a second
            // goes at the end.
            if (i == 10) AppendDamaged("2026-03-05T10:00:00,torn line");
        }
        AppendDamaged("\xFF\xFEnot,a,history,line");
    }

    void AppendDamaged(const std::string& line) {
        QFile file(QString::fromStdString(File().string()));
        ASSERT_TRUE(file.open(QIODevice::Append));
        // The line is written as bytes, with no text conversion.
        file.write((line + "\n").c_str());
    }

    static QString Cell(const HistoryTable* table, int row, int column) {
        return table->item(row, column)->text();
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(HistoryWindowTest, ShowsEveryChallengeNewestFirstWithTheTotals) {
    WriteFixture();
    HistoryWindow window(File(), nullptr);
    window.show();

    EXPECT_TRUE(window.NoteText().isEmpty());
    const HistoryTable* table = window.Table();
    ASSERT_EQ(table->rowCount(), kDays);
    // Newest first: day 35 is April 5 and day 0 is March 1.
    EXPECT_EQ(Cell(table, 0, 0), "2026-04-05 19:30:00");
    EXPECT_EQ(Cell(table, kDays - 1, 0), "2026-03-01 19:30:00");
    // Day 35: 常用短语150, study mode, quit after 9 pairs.
    const QStringList newest = {"2026-04-05 19:30:00",
                                "常用短语150",
                                "学习",
                                "2",
                                "0",
                                "9",
                                "0",
                                "2",
                                "135.0",
                                "85.00",
                                "退出"};
    for (int column = 0; column < newest.size(); ++column) {
        EXPECT_EQ(Cell(table, 0, column), newest[column]) << column;
    }
    // 27 finished challenges of 36 pairs and 9 quit ones of 9; 100 + 101 + ... + 135 seconds.
    EXPECT_EQ(window.TotalsText(), HistoryWindow::TotalsLine(36, 27 * 36 + 9 * 9, 4230));
    EXPECT_EQ(window.TotalsText(), "共 36 次挑战，消去 1053 对，用时 1小时10分30秒");

    const QLineSeries* accuracy = window.Chart()->Accuracy();
    ASSERT_EQ(accuracy->count(), kDays);
    // The chart runs in time order though the file is shuffled and the table lists newest first:
    // day 0 gives 50.0 and day 35 gives 85.0.
    EXPECT_DOUBLE_EQ(accuracy->at(0).y(), 50.0);
    EXPECT_DOUBLE_EQ(accuracy->at(kDays - 1).y(), 85.0);
    EXPECT_LT(accuracy->at(0).x(), accuracy->at(1).x()) << "points in time order";
    EXPECT_FALSE(window.grab().isNull());
}

TEST_F(HistoryWindowTest, ChoosingALibraryNarrowsChartTableAndTotals) {
    WriteFixture();
    HistoryWindow window(File(), nullptr);
    // The const_cast lets the test change the choice just as a player would.
    QComboBox* choice = const_cast<QComboBox*>(window.LibraryChoice());
    const QStringList expected = {"全部词库", "常用短语150", "旅行英语150", "日常词汇300"};
    QStringList items;
    for (int i = 0; i < choice->count(); ++i) items << choice->itemText(i);
    EXPECT_EQ(items, expected);

    // The days with d % 3 == 1 are 1, 4, ... 34, which makes 12 rows; of these, days 7, 19 and 31
    // have d % 4 == 3 and so are quit.
    choice->setCurrentIndex(items.indexOf("旅行英语150"));  // days 1, 4, 7, ... 34
    EXPECT_EQ(window.Table()->rowCount(), 12);
    EXPECT_EQ(Cell(window.Table(), 0, 0), "2026-04-04 19:30:00");
    const QLineSeries* seconds = window.Chart()->SecondsPerLevel();
    ASSERT_EQ(seconds->count(), 9) << "days 7, 19 and 31 were quit";
    // The pace is the game's seconds over its two levels: day 1 gives 101 / 2.
    EXPECT_DOUBLE_EQ(seconds->at(0).y(), 101.0 / 2) << "day 1: 36 pairs, two levels";
    EXPECT_DOUBLE_EQ(seconds->at(2).y(), 110.0 / 2) << "day 10, after the quit day 7";
    EXPECT_EQ(window.Chart()->QuitChallenges()->count(), 3);
    EXPECT_TRUE(window.TotalsText().startsWith("共 12 次挑战"));

    // Index 0 is the "all libraries" entry, which brings back all 36 rows.
    choice->setCurrentIndex(0);
    EXPECT_EQ(window.Table()->rowCount(), kDays);
}

TEST_F(HistoryWindowTest, WithoutHistoryAFriendlyNoteSaysWhatWillAppear) {
    // No file is written, so the window opens on an empty history.
    HistoryWindow window(File(), nullptr);
    window.show();
    EXPECT_TRUE(window.NoteText().contains("还没有进度记录")) << window.NoteText().toStdString();
    EXPECT_FALSE(window.Chart()->isVisible());
    EXPECT_FALSE(window.Table()->isVisible());
    EXPECT_EQ(window.TotalsText(), "共 0 次挑战，消去 0 对，用时 0小时0分0秒");
}

}  // namespace
}  // namespace glossimo
