// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTabWidget>

#include "WindowFixture.h"
#include "game/Game.h"
#include "ui/history/HistoryWindow.h"
#include "ui/history/MemoryBarChart.h"
#include "ui/history/MemoryPage.h"

namespace glossimo::test {
namespace {

// The history window as the main window opens it, over the memory the game keeps in the
// player's folder.
class MemoryHistory : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
        Form().OpenMemory();
    }

    const HistoryWindow* OpenHistory() {
        Click(Find<QLabel>("PanelRecord"));
        const QList<HistoryWindow*> open = Form().findChildren<HistoryWindow*>();
        return open.size() == 1 ? open.front() : nullptr;
    }

    static double Total(const QList<qreal>& values) {
        double total = 0;
        for (const qreal value : values) total += value;
        return total;
    }
};

TEST_F(MemoryHistory, BeforeAnyPlayTheMemoryPageSaysHowToFillIt) {
    const HistoryWindow* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->Memory()->NoteText().contains("玩任何一个词库"));
}

TEST_F(MemoryHistory, ALevelPlayedShowsItsEighteenCardsOnTheMemoryPage) {
    Click(Controls().buttonStart);
    ClearBoard();

    const HistoryWindow* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const MemoryPage* page = history->Memory();
    EXPECT_TRUE(page->NoteText().isEmpty());
    EXPECT_EQ(Total(page->States()->Values()), 18);
    EXPECT_EQ(page->LibraryShares()->Categories(), QStringList{kLibrary});
    const MemorySummary figures = Form().CurrentGame().MemoryFigures();
    EXPECT_EQ(page->States()->Values(),
              QList<qreal>({qreal(figures.newCards), qreal(figures.learning), qreal(figures.review),
                            qreal(figures.mastered)}));
    EXPECT_EQ(history->Pages()->currentIndex(), 0) << "the window still opens on the progress";
}

}  // namespace
}  // namespace glossimo::test
