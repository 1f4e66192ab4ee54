// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/WordBook.h"

#include <QSet>
#include <algorithm>

#include "common/PlainText.h"
#include "game/memory/DailyReview.h"
#include "game/memory/MemoryTexts.h"
#include "game/memory/PlayerMemory.h"
#include "game/setup/LibraryList.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
// The book's cards, each once, and which of them were never rated, as library lines in the
// book's order.
struct BookStanding {
    // Every distinct card counted once; unlearnt holds the joined "word/meaning" keys of those the
    // memory has never rated.
    int cards = 0;
    QStringList unlearnt;
    // E.g. 2,800 cards with 2,488 still unrated gives 312 learnt.
    int Learnt() const { return cards - static_cast<int>(unlearnt.size()); }
};

// Nothing when the book's file cannot be loaded; otherwise a duplicate line counts once and only
// the first keeps its place in the book's order.
std::optional<BookStanding> StandingOf(GameContext& game, const QString& book) {
    const std::optional<QStringList> lines = LoadWordLibrary(game.LibraryFolder(), book);
    if (!lines) return std::nullopt;
    QStringList bookLines;
    std::vector<CardKey> cards;
    QSet<QString> seen;
    for (const QString& line : *lines) {
        // A blank line, or one without "/", holds no word to learn, and is never dealt.
        if (!line.contains(u'/')) continue;
        const WordPair pair = SplitWordPair(line);
        const CardKey card = CardKey::Of(pair.word, pair.meaning);
        const QString key = JoinWordPair({card.word, card.meaning});
        // Duplicates are judged by the card key's joined word and meaning, not the raw line, so
        // two lines that CardKey::Of turns into the same card count once.
        if (seen.contains(key)) continue;
        seen.insert(key);
        bookLines.push_back(key);
        cards.push_back(card);
    }
    const std::vector<bool> rated = OpenedMemory(game).AreRated(cards);
    BookStanding standing{static_cast<int>(cards.size()), {}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The answer from AreRated is read by the card's position, so rated[i] belongs to
        // bookLines[i].
        if (!rated[i]) standing.unlearnt.push_back(bookLines[i]);
    }
    return standing;
}

// The new words the day still asks for, once `learnt` of the book's cards were first rated
// today.
int NewWordsLeft(const WordBookPlan& plan, int learnt) {
    // E.g. 18 a day with 5 learnt today leaves 13; learning more than the day's count gives 0,
    // never a negative count.
    return std::max(0, plan.newWordsPerDay - learnt);
}

QString DayTaskOf(GameContext& game, const WordBookPlan& plan,
                  const std::optional<BookStanding>& standing) {
    const LearnerDay today = LearnerToday(game);
    const DayProgress progress = game.memory.ProgressOn(today, plan.book);
    // A book with fewer lines left to learn than the day asks sets the day that many.
    const int unlearnt = standing ? static_cast<int>(standing->unlearnt.size()) : 0;
    // E.g. 18 a day, 5 learnt today and 4 still unrated lines gives min(18, 9) = 9 as the day's
    // target.
    const int newWords = std::min(plan.newWordsPerDay, progress.learnt + unlearnt);
    // Capped so the shown count never exceeds the target.
    const int learnt = std::min(progress.learnt, newWords);
    // The day counts as done only with no reviews left due and the new-word target met; only then
    // does the text turn to tomorrow.
    if (progress.dueLeft > 0 || learnt < newWords) {
        return DayProgressText(progress.reviewed, progress.reviewed + progress.dueLeft, learnt,
                               newWords);
    }
    // Tomorrow begins where today ends, taken at the current UTC offset.
    const LearnerDay tomorrow = LearnerDay::At(today.endMs, game.ports.clock.UtcOffsetMs());
    return DayDoneText(game.memory.DueCount(tomorrow).cards);
}
}  // namespace

std::optional<WordBookPlan> ChosenWordBook(const GameContext& game) {
    return ReadWordBook(game.settingsStore);
}

WordBookOffer OfferedWordBook(const GameContext& game) {
    const QString library = TrimPlain(game.setup.LibraryText());
    // An empty box, after trimming, or the daily review itself cannot become a book.
    return {library, !library.isEmpty() && library != DailyReviewName(), ChosenWordBook(game)};
}

void ChooseWordBook(GameContext& game, int newWordsPerDay) {
    const WordBookOffer offer = OfferedWordBook(game);
    if (!offer.canBeBook) return;
    WriteWordBook(game.settingsStore, WordBookPlan{offer.library, newWordsPerDay});
    // The message reports the plan as read back from the settings, not the values just passed in.
    const std::optional<WordBookPlan> plan = ChosenWordBook(game);
    game.ShowInfo(WordBookSetText(plan->book, plan->newWordsPerDay));
    TellWordBook(game);
    // The daily review joins the catalogue only when it is not already on it.
    if (!game.catalogue.Find(DailyReviewName())) AddToLibraryList(game, DailyReviewName());
}

void StopWordBook(GameContext& game) {
    const std::optional<WordBookPlan> plan = ChosenWordBook(game);
    if (!plan) return;
    WriteWordBook(game.settingsStore, std::nullopt);
    game.ShowInfo(WordBookStoppedText(plan->book));
}

QStringList NewWordsToday(GameContext& game, const WordBookPlan& plan) {
    const std::optional<BookStanding> standing = StandingOf(game, plan.book);
    if (!standing) return {};
    const DayProgress today = game.memory.ProgressOn(LearnerToday(game), plan.book);
    // E.g. 20 unrated lines, 18 a day, 5 learnt today: the first 13 lines in book order; with
    // fewer lines left, mid returns all of them.
    return standing->unlearnt.mid(0, NewWordsLeft(plan, today.learnt));
}

QString DayTaskText(GameContext& game, const WordBookPlan& plan) {
    return DayTaskOf(game, plan, StandingOf(game, plan.book));
}

void TellDayTask(GameContext& game) {
    const std::optional<WordBookPlan> plan = ChosenWordBook(game);
    if (!plan || !OpenedMemory(game).IsOpen()) return;
    game.AppendMessage(DayTaskText(game, *plan));
}

void TellWordBook(GameContext& game) {
    const std::optional<WordBookPlan> plan = ChosenWordBook(game);
    if (!plan || !OpenedMemory(game).IsOpen()) return;
    const std::optional<BookStanding> standing = StandingOf(game, plan->book);
    // The day task is told even when the book cannot be read, then with no unrated lines; only the
    // progress line needs the standing.
    game.AppendMessage(DayTaskOf(game, *plan, standing));
    if (!standing) return;
    game.AppendMessage(
        BookProgressText(plan->book, standing->Learnt(), standing->cards, plan->newWordsPerDay));
}

}  // namespace glossimo
