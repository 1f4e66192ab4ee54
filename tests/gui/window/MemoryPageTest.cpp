// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include "RowName.h"
#include "records/HistoryFile.h"
#include "ui/history/DueDaysChart.h"
#include "ui/history/DueTodayTable.h"
#include "ui/history/HistoryChart.h"
#include "ui/history/HistoryTable.h"
#include "ui/history/HistoryWindow.h"
#include "ui/history/LibraryProgressTable.h"
#include "ui/history/MemoryBarChart.h"
#include "ui/history/MemoryPage.h"

namespace glossimo {
namespace {

// As the horizontal bars list them, bottom up: learning reads at the top.
const QStringList kStates = {"已掌握", "复习中", "学习中"};

// Due cards on each of the next 30 days: `first` today, then one every fifth day.
std::vector<int> DuePerDay(int first) {
    // Thirty days, today at index 0; every day starts at zero.
    std::vector<int> due(30, 0);
    due[0] = first;
    // Days 5, 10, 15, 20 and 25 each get one card; DuePerDay(3) totals 3 plus five ones, eight
    // cards.
    for (size_t day = 5; day < due.size(); day += 5) due[day] = 1;
    return due;
}

// Turns counts into the qreal list the bar charts hold.
QList<qreal> AsValues(const std::vector<int>& counts) {
    return QList<qreal>(counts.begin(), counts.end());
}

// The table's cells, row by row.
std::vector<QStringList> Cells(const QTableWidget* table) {
    // Reads every item of every row, so each cell of the table must hold an item.
    std::vector<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells.append(table->item(row, column)->text());
        }
        rows.push_back(cells);
    }
    return rows;
}

// A summary and what each part of the page should show for it: the library rows, the rows due
// today with their title, and the retention bars with their text.
struct MemoryCase {
    const char* name;
    MemorySummary summary;
    std::vector<QStringList> libraryRows;
    std::vector<QStringList> dueTodayRows;
    QString dueTodayTitle;
    QStringList retentionCategories;
    QList<qreal> retention;
    QString retentionText;
};

// In WeeksOfPlay the first four figures are new 40, learning 25, review 120 and mastered 65; the
// library rows read learning, review and mastered, so the rows sum to 20+45=65, 20+100=120 and
// 10+55=65, and 263 of 300 reviews recalled gives the 87.7%.
const MemoryCase kCases[] = {
    {"OneRoundPlayed",
     {16, 2, 0, 0, {{"日常词汇300", 18, 0, 0}}, {}, DuePerDay(0), 0, 0},
     {{"日常词汇300", "18", "0", "0"}},
     {},
     "今日待复习 0 个",
     {"目标"},
     {90},
     "还没有到期后的复习。词到期后再玩到它，这里就会算出实际记住了多少（目标 90%）。"},
    {"WeeksOfPlay",
     {40,
      25,
      120,
      65,
      {{"常用短语150", 20, 20, 10}, {"日常词汇300", 45, 100, 55}},
      {{{"apple", "苹果"}, "日常词汇300", false, 3},
       {{"take off", "起飞；脱下（衣服）"}, "常用短语150", true, 1},
       {{"pear", "梨"}, "日常词汇300", true, 0}},
      DuePerDay(3),
      300,
      263},
     {{"常用短语150", "20", "20", "10"}, {"日常词汇300", "45", "100", "55"}},
     {{"apple", "苹果", "记住", "3 天前", "日常词汇300"},
      {"take off", "起飞；脱下（衣服）", "忘记", "1 天前", "常用短语150"},
      {"pear", "梨", "忘记", "今天", "日常词汇300"}},
     "今日待复习 3 个（昨天忘记的 1 个）",
     {"实际", "目标"},
     {87.7, 90},
     "到期后复习 300 次，记住 263 次：实际记住率 87.7%，目标 90%。"},
    {"EveryReviewRecalled",
     {0, 0, 3, 9, {{"旅行英语150", 0, 3, 9}}, {}, DuePerDay(0), 7, 7},
     {{"旅行英语150", "0", "3", "9"}},
     {},
     "今日待复习 0 个",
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
    // New and learning cards share one bar: 40+25=65 for WeeksOfPlay.
    EXPECT_EQ(page.States()->Values(),
              QList<qreal>({qreal(s.mastered), qreal(s.review), qreal(s.newCards + s.learning)}))
        << "a card only seen is learning";
    EXPECT_TRUE(page.StatesText().contains("至少 21 天")) << page.StatesText().toStdString();

    EXPECT_EQ(Cells(page.Libraries()->Table()), one.libraryRows);
    EXPECT_EQ(Cells(page.DueToday()), one.dueTodayRows);
    EXPECT_EQ(page.DueTodayTitle(), one.dueTodayTitle);

    EXPECT_EQ(page.DuePerDay()->Values(), AsValues(s.duePerDay));
    const QValueAxis* days = page.DuePerDay()->Days();
    // Bars sit at whole days, so a range from -0.5 to 29.5 shows each of the 30 bars in full.
    EXPECT_EQ(days->min(), -0.5) << "bar 0, today, whole at the left edge";
    EXPECT_EQ(days->max(), 29.5);
    EXPECT_EQ(days->tickAnchor(), 0);
    EXPECT_EQ(days->tickInterval(), 5);
    // The count axis must reach at least today's count, which is the tallest bar in these cases.
    EXPECT_GE(page.DuePerDay()->Counts()->max(), s.duePerDay.front()) << "the tallest bar fits";

    // With no review past its due date the retention chart shows only the target bar, as
    // OneRoundPlayed does with 90.
    EXPECT_EQ(page.Retention()->Categories(), one.retentionCategories);
    EXPECT_EQ(page.Retention()->Values(), one.retention);
    EXPECT_EQ(page.Retention()->AxisTop(), 100);
    EXPECT_EQ(page.RetentionText(), one.retentionText);
    EXPECT_FALSE(page.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(Summaries, MemoryPageTest, ::testing::ValuesIn(kCases), test::RowName());

TEST(MemoryPageEmpty, ANoteSaysWhatWillAppearAndHowToFillIt) {
    MemoryPage page(nullptr);
    // A page never given a summary shows the note and hides the charts.
    page.show();
    for (const char* said : {"还没有词", "玩任何一个词库", "已掌握", "30 天", "记住"}) {
        EXPECT_TRUE(page.NoteText().contains(QString::fromUtf8(said))) << said;
    }
    EXPECT_FALSE(page.States()->isVisible());
    EXPECT_FALSE(page.DuePerDay()->isVisible());

    page.Show(kCases[0].summary);
    EXPECT_TRUE(page.NoteText().isEmpty());
    // Showing an empty summary after a full one brings the note back and empties every bar and
    // table.
    page.Show(MemorySummary{});
    EXPECT_FALSE(page.NoteText().isEmpty()) << "an emptied memory shows the note again";
    EXPECT_EQ(page.States()->Values(), QList<qreal>({0, 0, 0}));
    EXPECT_EQ(page.Libraries()->Table()->rowCount(), 0);
    EXPECT_EQ(page.DueToday()->rowCount(), 0);
}

// Twelve libraries with long names: each is read in full, and choosing one names it on the
// removal button, which only passes the request on.
TEST(MemoryPageLibraries, ShowTwelveLongNamesInFullAndOfferToRemoveTheChosenOne) {
    // Starts from WeeksOfPlay and swaps in twelve libraries, library i holding i cards in its
    // first column.
    MemorySummary summary = kCases[1].summary;
    summary.libraries.clear();
    for (int i = 1; i <= 12; ++i) {
        summary.libraries.push_back(
            {QStringLiteral("大学英语四级核心词汇（第%1册）").arg(i), i, 0, 0});
    }
    MemoryPage page(nullptr);
    page.resize(820, 680);
    page.Show(summary);
    page.show();
    // Lets the page lay itself out at its new size before column widths are measured.
    QCoreApplication::processEvents();

    QTableWidget* table = page.Libraries()->Table();
    ASSERT_EQ(table->rowCount(), 12);
    for (int row = 0; row < 12; ++row) {
        const QString name = table->item(row, 0)->text();
        EXPECT_EQ(name, summary.libraries[row].library);
        // Column 0 is at least as wide as the name's rendered width, so no name is cut off.
        EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(name))
            << name.toStdString();
    }
    QPushButton* remove = page.Libraries()->RemoveButton();
    EXPECT_FALSE(remove->isEnabled()) << "no library chosen yet";
    // Records the page's removal request; the page itself removes nothing.
    QSignalSpy asked(&page, &MemoryPage::RemoveLibraryAsked);
    // Row 6 is the seventh library, so the button names the seventh volume.
    table->selectRow(6);
    EXPECT_EQ(remove->text(), "从记忆中移除《大学英语四级核心词汇（第7册）》的词");
    remove->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.front().front().toString(), "大学英语四级核心词汇（第7册）");

    // Showing the summary again drops the selection, which disables the button.
    page.Show(summary);
    EXPECT_FALSE(remove->isEnabled()) << "shown again, no library is chosen";
}

// The history window with a short history: its first page stays the progress over time,
// whatever the memory page shows.
class HistoryWindowPages : public ::testing::Test {
  protected:
    void SetUp() override {
        // Writes three rounds on three days; with 18 as the sixth field and 60 plus the day as the
        // ninth, the window's totals become 3, 54 and 186.
        for (int day = 1; day <= 3; ++day) {
            const QString when = QStringLiteral("2026-12-0%1T20:00:00").arg(day);
            ASSERT_TRUE(AppendHistory(File(), HistoryRow{when, "日常词汇300", true, 1, 1, 18, day,
                                                         0, 60.0 + day, 100.0 - day, true}));
        }
    }

    std::filesystem::path File() const {
        // The history file sits in the temporary folder, which is removed together with the
        // fixture.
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
    // Captures the progress page before the memory is shown, so the checks below prove nothing on
    // it changed.
    const QString totals = window.TotalsText();
    const QList<QPointF> accuracy = window.Chart()->Accuracy()->points();

    window.ShowMemory(kCases[1].summary);

    EXPECT_EQ(window.TotalsText(), totals);
    // Three rounds, 3 times 18 is 54, and 61+62+63 is 186.
    EXPECT_EQ(window.TotalsText(), HistoryWindow::TotalsLine(3, 54, 186));
    EXPECT_EQ(window.Chart()->Accuracy()->points(), accuracy);
    EXPECT_EQ(window.Table()->rowCount(), 3);
    EXPECT_EQ(window.LibraryChoice()->count(), 2);
    EXPECT_TRUE(window.NoteText().isEmpty());
    EXPECT_TRUE(window.Chart()->isVisible());
    // WeeksOfPlay's bars: mastered 65, review 120, new plus learning 40+25=65.
    EXPECT_EQ(window.Memory()->States()->Values(), QList<qreal>({65, 120, 65}));
}

// The memory page of a learner some weeks in, as the guide shows it. With
// GLOSSIMO_SCREENSHOT_DIR set the picture is also written there, to be looked at or copied
// into the guide.
TEST(MemoryPagePicture, DrawsTheWindowOnTheMemoryPage) {
    QTemporaryDir dir;
    // An empty temporary folder gives a history with no rounds, so only the memory page has
    // content.
    HistoryWindow window(std::filesystem::path(dir.path().toStdString()) / kHistoryFileName,
                         nullptr);
    MemorySummary summary = kCases[1].summary;
    summary.libraries = {{"常用短语150", 20, 20, 10},
                         {"日常词汇300", 45, 70, 35},
                         {"旅行英语150", 5, 25, 20},
                         {"大学英语四级词汇（新版）", 15, 5, 0}};
    summary.duePerDay = {42, 18, 25, 9, 14, 30, 7, 11, 5, 16, 8, 3, 12, 6, 4,
                         9,  2,  7,  5, 3,  11, 1, 4,  6, 2,  8, 3, 1,  5, 2};
    window.ShowMemory(summary);
    // Pages() is read-only, so the cast is what switches the window to the memory tab before
    // drawing it.
    const_cast<QTabWidget*>(window.Pages())->setCurrentIndex(1);
    window.show();
    EXPECT_TRUE(window.Memory()->isVisible());
    // Lets layout and chart drawing finish before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The picture is saved only when the variable is set; otherwise the test checks that the grab
    // is not empty.
    const QString folder = qEnvironmentVariable("GLOSSIMO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QString name = folder + "/memory-page.png";
        EXPECT_TRUE(picture.save(name)) << name.toStdString();
    }
}

}  // namespace
}  // namespace glossimo
