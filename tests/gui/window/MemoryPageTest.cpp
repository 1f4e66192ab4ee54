// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <algorithm>

#include "RowName.h"
#include "records/HistoryFile.h"
#include "ui/history/DueDaysChart.h"
#include "ui/history/HistoryChart.h"
#include "ui/history/HistoryTable.h"
#include "ui/history/HistoryWindow.h"
#include "ui/history/MemoryBarChart.h"
#include "ui/history/MemoryPage.h"

namespace glossimo {
namespace {

const QStringList kStates = {"新词", "学习中", "复习中", "已掌握"};

// Due cards on each of the next 30 days: `first` today, then one every fifth day.
std::vector<int> DuePerDay(int first) {
    std::vector<int> due(30, 0);
    due[0] = first;
    for (size_t day = 5; day < due.size(); day += 5) due[day] = 1;
    return due;
}

QList<qreal> AsValues(const std::vector<int>& counts) {
    return QList<qreal>(counts.begin(), counts.end());
}

struct MemoryCase {
    const char* name;
    MemorySummary summary;
    QStringList libraries;  // as the bars read, top to bottom: the axis lists them bottom up
    QList<qreal> masteredShares;
    QStringList retentionCategories;
    QList<qreal> retention;
    QString retentionText;
};

const MemoryCase kCases[] = {
    {"OneRoundPlayed",
     {16, 2, 0, 0, {{"日常词汇300", 18, 0}}, DuePerDay(2), 0, 0},
     {"日常词汇300"},
     {0},
     {"目标"},
     {90},
     "还没有到期后的复习。词到期后再玩到它，这里就会算出实际记住了多少（目标 90%）。"},
    {"WeeksOfPlay",
     {40,
      25,
      120,
      65,
      {{"常用短语150", 50, 10}, {"日常词汇300", 200, 55}},
      DuePerDay(42),
      300,
      263},
     {"常用短语150", "日常词汇300"},
     {20, 27.5},
     {"实际", "目标"},
     {87.7, 90},
     "到期后复习 300 次，记住 263 次：实际记住率 87.7%，目标 90%。"},
    {"EveryReviewRecalled",
     {0, 0, 3, 9, {{"旅行英语150", 12, 9}, {"空词库", 0, 0}}, DuePerDay(0), 7, 7},
     {"旅行英语150"},
     {75},
     {"实际", "目标"},
     {100, 90},
     "到期后复习 7 次，记住 7 次：实际记住率 100%，目标 90%。"},
};

class MemoryPageTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryPageTest, EachChartHoldsTheSummarysFigures) {
    const MemoryCase& one = GetParam();
    MemoryPage page(nullptr);
    page.Show(one.summary);
    page.show();

    EXPECT_TRUE(page.NoteText().isEmpty()) << "a memory with cards has no note";
    EXPECT_TRUE(page.States()->isVisible());
    EXPECT_EQ(page.States()->Categories(), kStates);
    const MemorySummary& s = one.summary;
    EXPECT_EQ(page.States()->Values(), QList<qreal>({qreal(s.newCards), qreal(s.learning),
                                                     qreal(s.review), qreal(s.mastered)}));
    EXPECT_TRUE(page.MasteredText().contains("至少 21 天")) << page.MasteredText().toStdString();

    QStringList bottomUp = one.libraries;
    std::reverse(bottomUp.begin(), bottomUp.end());
    QList<qreal> sharesBottomUp = one.masteredShares;
    std::reverse(sharesBottomUp.begin(), sharesBottomUp.end());
    EXPECT_EQ(page.LibraryShares()->Categories(), bottomUp);
    EXPECT_EQ(page.LibraryShares()->Values(), sharesBottomUp);
    EXPECT_EQ(page.LibraryShares()->AxisTop(), 100);

    EXPECT_EQ(page.DuePerDay()->Values(), AsValues(s.duePerDay));
    const QValueAxis* days = page.DuePerDay()->Days();
    EXPECT_EQ(days->min(), -0.5) << "bar 0, today, whole at the left edge";
    EXPECT_EQ(days->max(), 29.5);
    EXPECT_EQ(days->tickAnchor(), 0);
    EXPECT_EQ(days->tickInterval(), 5);
    EXPECT_GE(page.DuePerDay()->Counts()->max(), s.duePerDay.front()) << "the tallest bar fits";

    EXPECT_EQ(page.Retention()->Categories(), one.retentionCategories);
    EXPECT_EQ(page.Retention()->Values(), one.retention);
    EXPECT_EQ(page.Retention()->AxisTop(), 100);
    EXPECT_EQ(page.RetentionText(), one.retentionText);
    EXPECT_FALSE(page.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(Summaries, MemoryPageTest, ::testing::ValuesIn(kCases), test::RowName());

TEST(MemoryPageEmpty, ANoteSaysWhatWillAppearAndHowToFillIt) {
    MemoryPage page(nullptr);
    page.show();
    for (const char* said : {"还没有词", "玩任何一个词库", "已掌握", "30 天", "记住"}) {
        EXPECT_TRUE(page.NoteText().contains(QString::fromUtf8(said))) << said;
    }
    EXPECT_FALSE(page.States()->isVisible());
    EXPECT_FALSE(page.DuePerDay()->isVisible());

    page.Show(kCases[0].summary);
    EXPECT_TRUE(page.NoteText().isEmpty());
    page.Show(MemorySummary{});
    EXPECT_FALSE(page.NoteText().isEmpty()) << "an emptied memory shows the note again";
    EXPECT_EQ(page.States()->Values(), QList<qreal>({0, 0, 0, 0}));
    EXPECT_TRUE(page.LibraryShares()->Categories().isEmpty());
}

// The history window with a short history: its first page stays the progress over time,
// whatever the memory page shows.
class HistoryWindowPages : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int day = 1; day <= 3; ++day) {
            const QString when = QStringLiteral("2026-12-0%1T20:00:00").arg(day);
            ASSERT_TRUE(AppendHistory(File(), HistoryRow{when, "日常词汇300", true, 1, 1, 18, day,
                                                         0, 60.0 + day, 100.0 - day, true}));
        }
    }

    std::filesystem::path File() const {
        return std::filesystem::path(folder_.path().toStdString()) / kHistoryFileName;
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(HistoryWindowPages, TheProgressComesFirstAndTheMemoryPageSecond) {
    HistoryWindow window(File(), nullptr);
    window.show();
    const QTabWidget* pages = window.Pages();
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "挑战进度");
    EXPECT_EQ(pages->tabText(1), "记忆");
    EXPECT_EQ(pages->currentIndex(), 0) << "the window opens on the progress";
    EXPECT_EQ(pages->widget(1), window.Memory());
    EXPECT_FALSE(window.Memory()->NoteText().isEmpty()) << "no summary given: an empty memory";
}

TEST_F(HistoryWindowPages, ShowingTheMemoryLeavesTheProgressPageAsItWas) {
    HistoryWindow window(File(), nullptr);
    window.show();
    const QString totals = window.TotalsText();
    const QList<QPointF> accuracy = window.Chart()->Accuracy()->points();

    window.ShowMemory(kCases[1].summary);

    EXPECT_EQ(window.TotalsText(), totals);
    EXPECT_EQ(window.TotalsText(), HistoryWindow::TotalsLine(3, 54, 186));
    EXPECT_EQ(window.Chart()->Accuracy()->points(), accuracy);
    EXPECT_EQ(window.Table()->rowCount(), 3);
    EXPECT_EQ(window.LibraryChoice()->count(), 2);
    EXPECT_TRUE(window.NoteText().isEmpty());
    EXPECT_TRUE(window.Chart()->isVisible());
    EXPECT_EQ(window.Memory()->States()->Values(), QList<qreal>({40, 25, 120, 65}));
}

// The memory page of a learner some weeks in, as the guide shows it. With
// GLOSSIMO_SCREENSHOT_DIR set the picture is also written there, to be looked at or copied
// into the guide.
TEST(MemoryPagePicture, DrawsTheWindowOnTheMemoryPage) {
    QTemporaryDir dir;
    HistoryWindow window(std::filesystem::path(dir.path().toStdString()) / kHistoryFileName,
                         nullptr);
    MemorySummary summary = kCases[1].summary;
    summary.libraries = {
        {"常用短语150", 50, 10}, {"日常词汇300", 150, 35}, {"旅行英语150", 50, 20}};
    summary.duePerDay = {42, 18, 25, 9, 14, 30, 7, 11, 5, 16, 8, 3, 12, 6, 4,
                         9,  2,  7,  5, 3,  11, 1, 4,  6, 2,  8, 3, 1,  5, 2};
    window.ShowMemory(summary);
    const_cast<QTabWidget*>(window.Pages())->setCurrentIndex(1);
    window.show();
    EXPECT_TRUE(window.Memory()->isVisible());
    QCoreApplication::processEvents();
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("GLOSSIMO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QString name = folder + "/memory-page.png";
        EXPECT_TRUE(picture.save(name)) << name.toStdString();
    }
}

}  // namespace
}  // namespace glossimo
