// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <set>

#include "RowName.h"
#include "WindowFixture.h"
#include "game/Game.h"
#include "records/HistoryFile.h"
#include "settings/ZoomSetting.h"
#include "ui/history/HistoryTable.h"
#include "ui/history/HistoryWindow.h"
#include "ui/screen/LayoutZoom.h"

namespace glossimo::test {
namespace {

constexpr QSize kSizeAt100{753, 521};

class ZoomedWindow : public WindowFixture {
  protected:
    void StoreZoomAndPlace(int percent, QPoint at) {
        settings.left = at.x();
        settings.top = at.y();
        WriteSettings(settings);
        const std::filesystem::path file = WorkDir() / kSettingsFileName;
        SettingsStore store = *LoadSettingsFile(file);
        WriteZoom(store, percent);
        ASSERT_TRUE(SaveSettingsFile(file, store));
    }

    QMenu* Menu() const { return Find<QMenu>("BackgroundMenu"); }
    QAction* Step(int percent) const {
        for (QAction* action : Menu()->actions()) {
            if (action->data().toInt() == percent) return action;
        }
        return nullptr;
    }
    // Opens the background menu, as a right click on the window's margin does.
    void OpenMenu() { emit Form().customContextMenuRequested(QPoint(3, 3)); }
    std::vector<int> OfferedSteps() {
        OpenMenu();
        std::vector<int> offered;
        for (const QAction* action : Menu()->actions()) {
            const int percent = action->data().toInt();
            if (percent > 0 && action->isEnabled()) offered.push_back(percent);
        }
        Menu()->hide();
        return offered;
    }
    int CheckedStep() const {
        for (const QAction* action : Menu()->actions()) {
            if (action->isChecked() && action->data().toInt() > 0) return action->data().toInt();
        }
        return 0;
    }

    QRect Area() const { return screens.areas.available.front(); }

    // Every named widget of the window, with its rectangle and font size: "Name 1,2 3x4 12".
    // The keyboard frame is left out: it moves with the play.
    std::set<std::string> Layout() {
        std::set<std::string> layout;
        for (const QWidget* widget : Form().findChildren<QWidget*>()) {
            if (widget->isWindow() || widget->objectName().isEmpty()) continue;
            if (widget->objectName() == "KeyboardFrame") continue;
            const QRect place = widget->geometry();
            layout.insert(QStringLiteral("%1 %2,%3 %4x%5 %6")
                              .arg(widget->objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(widget->font().pixelSize())
                              .toStdString());
        }
        return layout;
    }
};

struct ScreenRow {
    const char* name;
    QSize screen;
    int panel;  // pixels along the bottom
    int stored;
    QPoint storedAt;
    int applied;
    std::vector<int> offered;
};

class ZoomOnScreen : public ZoomedWindow, public ::testing::WithParamInterface<ScreenRow> {};

// A stored zoom that fits is used; one that does not falls back to the largest that fits.
// Only the steps that fit are offered, the others say why, and the window lies wholly on the
// screen, moved in from the stored place only as far as needed.
TEST_P(ZoomOnScreen, OffersTheStepsThatFitAndPlacesTheWindowWhollyOnTheScreen) {
    const ScreenRow& row = GetParam();
    screens.UseOneScreen(row.screen, row.panel);
    StoreZoomAndPlace(row.stored, row.storedAt);
    Launch();

    EXPECT_EQ(Form().size(), ZoomRect(QRect(QPoint(), kSizeAt100), row.applied / 100.0).size());
    EXPECT_EQ(OfferedSteps(), row.offered);
    EXPECT_EQ(CheckedStep(), row.applied);
    for (const int percent : kZoomSteps) {
        const bool offered = std::ranges::count(row.offered, percent) == 1;
        EXPECT_EQ(Step(percent)->toolTip().contains("屏幕只有"), !offered) << percent;
    }

    const QRect outer = Form().frameGeometry();
    EXPECT_TRUE(Area().contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    // Each edge moves only when it would stick out.
    const bool fitsWhereStored = row.storedAt.x() + outer.width() <= Area().right() + 1;
    EXPECT_EQ(outer.x(), fitsWhereStored ? row.storedAt.x() : Area().right() + 1 - outer.width());
    const bool fitsDownward = row.storedAt.y() + outer.height() <= Area().bottom() + 1;
    EXPECT_EQ(outer.y(), fitsDownward ? row.storedAt.y() : Area().bottom() + 1 - outer.height());
}

const ScreenRow kScreens[] = {
    // 150% is 1130 × 782, taller than what a 30-pixel panel leaves of 800.
    {"Laptop1280x800", {1280, 800}, 30, 200, {135, 123}, 125, {100, 125}},
    {"Laptop1366x768", {1366, 768}, 30, 150, {135, 123}, 125, {100, 125}},
    {"Laptop1280x800StoredSmaller", {1280, 800}, 30, 100, {600, 400}, 100, {100, 125}},
    // 200% is 1506 × 1042.
    {"FullHdWithPanel", {1920, 1080}, 40, 200, {135, 123}, 150, {100, 125, 150}},
    {"FullHdWithoutPanel", {1920, 1080}, 0, 200, {135, 123}, 200, {100, 125, 150, 200}},
    {"FullHdRightEdge", {1920, 1080}, 0, 150, {1500, 10}, 150, {100, 125, 150, 200}},
    {"SmallScreen", {800, 600}, 0, 125, {19, 7}, 100, {100}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ZoomOnScreen, ::testing::ValuesIn(kScreens), RowName());

// A step chosen during a challenge redraws the window at once, larger, with the board, the
// selection and the panels as they were; going back gives the layout exactly as built.
TEST_F(ZoomedWindow, AppliesAChoiceAtOnceAndKeepsTheChallenge) {
    screens.UseOneScreen({1920, 1080}, 0);
    Launch();
    const auto builtLayout = Layout();
    Click(Controls().buttonStart);
    const int first = VisibleCells().front();
    ClickCell(first);
    const std::string selected = MessageText();
    const std::vector<int> cells = VisibleCells();
    const std::string level = PanelText("PanelLevel");

    OpenMenu();
    Step(200)->trigger();
    EXPECT_EQ(Form().size(), QSize(1506, 1042));
    EXPECT_EQ(Find("PanelScreen")->geometry(), QRect(20, 324, 1466, 698));
    EXPECT_EQ(Controls().board->Cell(first)->geometry(),
              ZoomRect(BoardPanel::CellRect(first), 2.0));
    EXPECT_EQ(CellLabel(first)->font().pixelSize(), 28);
    const BoardPanel* board = Controls().board;
    EXPECT_EQ(Find("KeyboardFrame")->geometry(), board->Cell(board->FramedCell())->geometry());
    EXPECT_EQ(Find("PanelMsg")->findChild<QLabel*>("ImageMsg")->pixmap().size(), QSize(492, 170));
    EXPECT_EQ(MessageText(), "窗口放大到 200%");
    EXPECT_TRUE(Form().CurrentGame().IsRunning());
    EXPECT_EQ(VisibleCells(), cells);
    EXPECT_EQ(PanelText("PanelLevel"), level);
    EXPECT_TRUE(Area().contains(Form().frameGeometry()));

    // The selection survived: its partner still removes the pair.
    ClickCell(CellShowing(PartnerOf(CellText(first))));
    EXPECT_EQ(VisibleCells().size(), cells.size() - 2) << selected;

    OpenMenu();
    Step(100)->trigger();
    std::vector<std::string> changed;
    const std::set<std::string> now = Layout();
    std::ranges::set_symmetric_difference(now, builtLayout, std::back_inserter(changed));
    EXPECT_EQ(changed, std::vector<std::string>{});
}

// The keys step up only as far as the window fits.
TEST_F(ZoomedWindow, KeysStopBeforeAStepThatDoesNotFit) {
    screens.UseOneScreen({1280, 800}, 30);
    Launch();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    for (int press = 0; press < 3; ++press) {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    }
    EXPECT_EQ(Form().size(), QSize(941, 651));
    Close();
    EXPECT_EQ(ReadZoom(*LoadSettingsFile(WorkDir() / kSettingsFileName)), 125);
}

// Pictures grow with the window: the board's picture fills the larger board.
TEST_F(ZoomedWindow, DrawsTheBoardPictureOverTheWholeLargerBoard) {
    screens.UseOneScreen({1920, 1080}, 0);
    StoreZoomAndPlace(150, {19, 7});
    Launch();
    const QImage board = Find("ImageBack")->grab().toImage();
    ASSERT_EQ(board.size(), QSize(1100, 524));
    // The bottom-right corner shows picture, not the black of an undrawn board.
    EXPECT_NE(board.pixelColor(1095, 520), QColor(Qt::black));
    const QString folder = qEnvironmentVariable("GLOSSIMO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) EXPECT_TRUE(Form().grab().save(folder + "/zoom-150.png"));
}

struct HistoryScreenRow {
    const char* name;
    QSize screen;
    int panel;
    int zoom;
};

class HistoryOnScreen : public ZoomedWindow,
                        public ::testing::WithParamInterface<HistoryScreenRow> {
  protected:
    static int ColumnsWidth(const HistoryTable* table) {
        int width = 0;
        for (int column = 0; column < table->columnCount(); ++column) {
            width += table->horizontalHeader()->sectionSize(column);
        }
        return width;
    }
};

// The progress history, opened from the record panel, lies wholly on a laptop's screen at
// every zoom the main window can take there; the player can resize it, and its table's
// columns fill its width at any size.
TEST_P(HistoryOnScreen, FitsTheScreenAndItsTableFillsItsWidth) {
    const HistoryScreenRow& row = GetParam();
    screens.UseOneScreen(row.screen, row.panel);
    StoreZoomAndPlace(row.zoom, {19, 7});
    ASSERT_TRUE(AppendHistory(
        WorkDir() / kHistoryFileName,
        {"2026-03-01T19:30:00", "测试词库", false, 2, 2, 36, 1, 0, 100.0, 97.3, true}));
    Launch();
    ASSERT_EQ(Form().size(), ZoomRect(QRect(QPoint(), kSizeAt100), row.zoom / 100.0).size());
    Click(Controls().StatusPanelLabel(StatusPanel::Record));
    auto* history = Form().findChild<HistoryWindow*>();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));

    const QRect outer = history->frameGeometry();
    EXPECT_TRUE(Area().contains(outer)) << outer.y() << " " << outer.height();
    EXPECT_LT(history->minimumSize().height(), history->maximumSize().height());
    const HistoryTable* table = history->Table();
    QApplication::processEvents();
    EXPECT_EQ(ColumnsWidth(table), table->viewport()->width());

    history->resize(history->width() + 150, history->height());
    QApplication::processEvents();
    EXPECT_EQ(ColumnsWidth(table), table->viewport()->width());
}

const HistoryScreenRow kHistoryScreens[] = {
    {"Laptop1280x800At100", {1280, 800}, 30, 100},
    {"Laptop1280x800At125", {1280, 800}, 30, 125},
    {"Laptop1366x768At100", {1366, 768}, 30, 100},
    {"Laptop1366x768At125", {1366, 768}, 30, 125},
};

INSTANTIATE_TEST_SUITE_P(Laptops, HistoryOnScreen, ::testing::ValuesIn(kHistoryScreens), RowName());

}  // namespace
}  // namespace glossimo::test
