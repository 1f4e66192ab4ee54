// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "WindowFixture.h"
#include "game/Game.h"
#include "game/memory/MemoryTexts.h"
#include "memory/MemoryStore.h"
#include "ui/history/HistoryWindow.h"
#include "ui/history/LibraryProgressTable.h"
#include "ui/history/MemoryBarChart.h"
#include "ui/history/MemoryPage.h"

namespace glossimo::test {
namespace {

// The history window as the main window opens it, over the memory the game keeps in the
// player's folder.
class MemoryHistory : public WindowFixture {
  protected:
    // Opens the game's memory store after launching, so the history window has figures to show.
    void SetUp() override {
        WindowFixture::SetUp();
        Launch();
        Form().OpenMemory();
    }

    // Opens the history window by clicking the record panel and returns it only when exactly one
    // is open, so a second stray window makes the test fail at its null check.
    const HistoryWindow* OpenHistory() {
        Click(Find<QLabel>("PanelRecord"));
        const QList<HistoryWindow*> open = Form().findChildren<HistoryWindow*>();
        return open.size() == 1 ? open.front() : nullptr;
    }

    // Sums the bar values, the number of cards the memory holds across all states.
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
    // Starts a challenge and clears the whole board, which records one round into the memory.
    Click(Controls().buttonStart);
    ClearBoard();

    const HistoryWindow* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const MemoryPage* page = history->Memory();
    EXPECT_TRUE(page->NoteText().isEmpty());
    // Eighteen cards, one for each pair the level held.
    EXPECT_EQ(Total(page->States()->Values()), 18);
    const QTableWidget* libraries = page->Libraries()->Table();
    ASSERT_EQ(libraries->rowCount(), 1);
    EXPECT_EQ(libraries->item(0, 0)->text(), kLibrary);
    const MemorySummary figures = Form().CurrentGame().MemoryFigures();
    // The bars read mastered, review, then new and learning together, straight from the game's own
    // memory figures.
    EXPECT_EQ(page->States()->Values(),
              QList<qreal>({qreal(figures.mastered), qreal(figures.review),
                            qreal(figures.newCards + figures.learning)}));
    EXPECT_EQ(history->Pages()->currentIndex(), 0) << "the window still opens on the progress";
}

// A memory of two libraries, made before the game starts: removing one from the memory page
// asks first.
class MemoryLibraryRemoval : public MemoryHistory {
  protected:
    // Calls WindowFixture::SetUp directly instead of MemoryHistory::SetUp, so the memory file can
    // be written before the game launches and opens it.
    void SetUp() override {
        WindowFixture::SetUp();
        {
            // The store lives only within this block, so it is closed before the game opens the
            // same file.
            MemoryStore memory(QString::fromStdString((WorkDir() / "Memory.db").string()));
            // Created confirms the file did not exist before, so the recorded cards are the only
            // ones in it.
            ASSERT_EQ(memory.Open().opening, MemoryStore::Opening::Created);
            // Rated an hour ago, due in days: no card is due, none is retired at start.
            ASSERT_TRUE(
                memory.RecordRound({{CardKey::Of("word01", "意思01"), Rating::Good, kLibrary},
                                    {CardKey::Of("word02", "意思02"), Rating::Good, kLibrary},
                                    {CardKey::Of("other", "另一个"), Rating::Good, kSecondLibrary}},
                                   clock.epochMs - 3'600'000));
        }
        Launch();
        Form().OpenMemory();
    }

    // The libraries the memory page lists, as the table reads.
    static QStringList Listed(const HistoryWindow* history) {
        // Column 0 of each row holds the library's name.
        const QTableWidget* table = history->Memory()->Libraries()->Table();
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row) names.append(table->item(row, 0)->text());
        return names;
    }

    static void AskToRemove(const HistoryWindow* history, const QString& library) {
        LibraryProgressTable* libraries = history->Memory()->Libraries();
        // Finds the library's row by its listed name; -1 means it is not listed and fails the
        // helper.
        const int row = static_cast<int>(Listed(history).indexOf(library));
        ASSERT_GE(row, 0) << library.toStdString();
        libraries->Table()->selectRow(row);
        // Selecting the row first is what enables the removal button.
        libraries->RemoveButton()->click();
    }
};

TEST_F(MemoryLibraryRemoval, AnsweringNoRemovesNothing) {
    const HistoryWindow* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(Listed(history), QStringList({kLibrary, kSecondLibrary}));
    // The question box will be answered no.
    dialogs.answers = {false};

    AskToRemove(history, kLibrary);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownBox::Kind::Question);
    EXPECT_EQ(dialogs.shown[0].text, RemoveLibraryQuestion(kLibrary).toStdString());
    EXPECT_TRUE(dialogs.shown[0].defaultNo) << "Enter keeps the cards";
    EXPECT_EQ(Listed(history), QStringList({kLibrary, kSecondLibrary}));
    // All three cards rated an hour ago are still in review, so nothing was removed.
    EXPECT_EQ(Form().CurrentGame().MemoryFigures().review, 3);
}

TEST_F(MemoryLibraryRemoval, AnsweringYesRemovesThatLibrarysCardsAndShowsTheRest) {
    const HistoryWindow* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    dialogs.answers = {true};

    AskToRemove(history, kLibrary);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownBox::Kind::Question);
    EXPECT_EQ(Listed(history), QStringList({kSecondLibrary})) << "the page is shown again";
    // Only the second library's one card remains, and it sits in the review bar.
    EXPECT_EQ(history->Memory()->States()->Values(), QList<qreal>({0, 1, 0}));
    const MemorySummary figures = Form().CurrentGame().MemoryFigures();
    ASSERT_EQ(figures.libraries.size(), 1u);
    EXPECT_EQ(figures.libraries[0].library, kSecondLibrary);
}

}  // namespace
}  // namespace glossimo::test
