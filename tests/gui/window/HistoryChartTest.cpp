// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QValueAxis>

#include "records/HistoryFile.h"
#include "ui/history/HistoryChart.h"
#include "ui/history/HistoryWindow.h"

namespace glossimo {
namespace {

// Games played one after another on one morning; every fifth is quit after 5 pairs in 36 s,
// which as a pace would read 129.6 s per level.
HistoryRow Game(int number) {
    // Games 5, 10, 15 and so on are the quit ones.
    const bool quit = number % 5 == 0;
    // The game number is the minute, zero-padded to two digits: game 7 is 10:07 and game 40 is
    // 10:40.
    const QString when = QStringLiteral("2026-12-13T10:%1:00").arg(number, 2, 10, QChar('0'));
    // From the tooltip test: the ninth value is a finished game's pace (game 1: 40 + 1 = 41.0 s)
    // and the tenth its accuracy (60 + 1 % 40 = 61.00%).
    return HistoryRow{when,
                      "日常词汇300",
                      true,
                      1,
                      quit ? 0 : 1,
                      quit ? 5 : 18,
                      number % 4,
                      0,
                      quit ? 36.0 : 40.0 + number,
                      60.0 + number % 40,
                      !quit};
}

std::vector<HistoryRow> Games(int count) {
    std::vector<HistoryRow> rows;
    // Games are numbered from 1, the same numbers the chart must use as x.
    for (int number = 1; number <= count; ++number) rows.push_back(Game(number));
    return rows;
}

std::vector<double> Xs(const QXYSeries* series) {
    std::vector<double> xs;
    for (const QPointF& point : series->points()) xs.push_back(point.x());
    return xs;
}

// Gives null when the chart has no axis or several in that direction, or when the axis is not a
// value axis, so a single ASSERT_NE covers every case.
const QValueAxis* Axis(const QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.size() == 1 ? qobject_cast<const QValueAxis*>(axes.front()) : nullptr;
}

// The parameter is the number of games in the history: 1, 4 or 40.
class HistoryChartTest : public ::testing::TestWithParam<int> {};

TEST_P(HistoryChartTest, PlotsEachGameByItsNumber) {
    const int count = GetParam();
    HistoryChart chart(nullptr);
    chart.Show(Games(count));
    std::vector<double> numbers;
    for (int number = 1; number <= count; ++number) numbers.push_back(number);
    // All games share one morning, so x counts games, not dates.
    EXPECT_EQ(Xs(chart.Accuracy()), numbers) << "one point per game, even on one day";

    for (const QChart* one : {chart.AccuracyChart(), chart.SecondsChart()}) {
        const QValueAxis* games = Axis(one, Qt::Horizontal);
        ASSERT_NE(games, nullptr);
        // Half a step of room at each end: the points spread over the whole width.
        EXPECT_DOUBLE_EQ(games->min(), 0.5);
        // For 40 games the axis runs from 0.5 to 40.5.
        EXPECT_DOUBLE_EQ(games->max(), count + 0.5);
        EXPECT_EQ(games->tickType(), QValueAxis::TicksDynamic);
        // With 40 games the tick interval must be at least 4 for this to hold.
        EXPECT_LE(count / games->tickInterval(), 10) << "at most ten numbers under the axis";
        EXPECT_EQ(games->tickInterval(), std::floor(games->tickInterval())) << "whole numbers";
    }
}

TEST_P(HistoryChartTest, GivesEachMeasureItsOwnAxisAndGrid) {
    HistoryChart chart(nullptr);
    chart.Show(Games(GetParam()));
    ASSERT_NE(chart.AccuracyChart(), chart.SecondsChart());
    const QValueAxis* percent = Axis(chart.AccuracyChart(), Qt::Vertical);
    const QValueAxis* seconds = Axis(chart.SecondsChart(), Qt::Vertical);
    ASSERT_NE(percent, nullptr) << "one vertical axis in the accuracy chart";
    ASSERT_NE(seconds, nullptr) << "one vertical axis in the seconds chart";
    EXPECT_TRUE(percent->isGridLineVisible());
    EXPECT_TRUE(seconds->isGridLineVisible());
    // Qt lists a series' axes only through a non-const call.
    EXPECT_EQ(const_cast<QLineSeries*>(chart.Accuracy())->attachedAxes().back(), percent);
    EXPECT_EQ(const_cast<QLineSeries*>(chart.SecondsPerLevel())->attachedAxes().back(), seconds);
}

TEST_P(HistoryChartTest, LeavesQuitGamesOutOfTheSecondsAndMarksThem) {
    const int count = GetParam();
    HistoryChart chart(nullptr);
    chart.Show(Games(count));
    std::vector<double> finished;
    std::vector<double> quit;
    for (int number = 1; number <= count; ++number) {
        (number % 5 == 0 ? quit : finished).push_back(number);
    }
    EXPECT_EQ(Xs(chart.SecondsPerLevel()), finished);
    EXPECT_EQ(Xs(chart.QuitChallenges()), quit);
    for (const QPointF& point : chart.SecondsPerLevel()->points()) {
        // A finished game's pace is 40 + its number, so each point must have y equal to 40 + x.
        EXPECT_DOUBLE_EQ(point.y(), 40.0 + point.x()) << "a finished game's own pace";
    }
}

TEST_P(HistoryChartTest, TooltipNamesTheGameAndItsDate) {
    const int count = GetParam();
    HistoryChart chart(nullptr);
    chart.Show(Games(count));
    // Game 1 reads 60 + 1 = 61.00% and 40 + 1 = 41.0 s per level.
    EXPECT_EQ(chart.PointTip(1), "第 1 次挑战，2026-12-13 10:01\n准确率 61.00%，每关 41.0 秒");
    // Only the 40-game history has a quit game, game 5, so only then is its tip checked.
    if (count >= 5) {
        EXPECT_EQ(chart.PointTip(5),
                  "第 5 次挑战，2026-12-13 10:05\n准确率 65.00%，中途退出（不计每关用时）");
    }
    // A number past the last game yields an empty tip.
    EXPECT_EQ(chart.PointTip(count + 1), "");
}

// The suffix makes test names such as "40Games".
INSTANTIATE_TEST_SUITE_P(Games, HistoryChartTest, ::testing::Values(1, 4, 40),
                         [](const auto& info) { return std::to_string(info.param) + "Games"; });

// The history window drawn with 1, 4 and 40 games. With GLOSSIMO_SCREENSHOT_DIR set the
// pictures are also written there, to be looked at.
TEST(HistoryChartPicture, DrawsTheWindowWithOneFourAndFortyGames) {
    // Empty when the variable is unset, and then no picture is saved.
    const QString folder = qEnvironmentVariable("GLOSSIMO_SCREENSHOT_DIR");
    for (const int count : {1, 4, 40}) {
        // A fresh folder for each count, so one history never holds the games of an earlier one.
        QTemporaryDir dir;
        const std::filesystem::path file =
            std::filesystem::path(dir.path().toStdString()) / kHistoryFileName;
        // The window reads the history from the file written here, not from the rows in memory.
        for (const HistoryRow& row : Games(count)) ASSERT_TRUE(AppendHistory(file, row));
        HistoryWindow window(file, nullptr);
        window.show();
        const QImage picture = window.grab().toImage();
        ASSERT_FALSE(picture.isNull());
        if (!folder.isEmpty()) {
            const QString name = QStringLiteral("%1/history-%2-games.png").arg(folder).arg(count);
            EXPECT_TRUE(picture.save(name)) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace glossimo
