// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/DailyReview.h"

#include "common/PlainText.h"
#include "game/board/BoardCell.h"
#include "game/memory/MemoryTexts.h"
#include "game/memory/MissedPairs.h"
#include "game/memory/PlayerMemory.h"
#include "game/memory/RetiredCards.h"
#include "game/memory/WordBook.h"
#include "library/ReservedNames.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
// The card's key joined back into a library line, the form the board deals.
QString LineOf(const CardKey& card) {
    return JoinWordPair({card.word, card.meaning});
}

void TellNothingDue(GameContext& game, const MemoryStore& memory, long long nowMs) {
    // A memory that cannot be opened is not an empty one.
    if (!memory.IsOpen()) {
        game.ShowError(MemoryUnopenedText(memory.LastError()));
        return;
    }
    // With no card due later, the memory has nothing at all to review; otherwise the wait is
    // shown, e.g. 3 hours ahead reads "下一个词 3小时后到期".
    const std::optional<long long> nextDue = memory.NextDueMs();
    game.ShowInfo(nextDue ? NextDueText(*nextDue - nowMs) : ReviewEmptyText());
}

// How long until the first of the challenge's forgotten cards falls due; nothing when the
// memory does not know it (its round could not be written).
std::optional<long long> FirstComebackIn(GameContext& game) {
    const long long nowMs = game.ports.clock.UtcEpochMs();
    std::optional<long long> soonest;
    for (const QString& line : game.state.missedLines) {
        const WordPair pair = SplitWordPair(line);
        const std::optional<long long> due =
            game.memory.DueMsOf(CardKey::Of(pair.word, pair.meaning));
        // Only comebacks still ahead count: a card already due, or one the memory cannot place, is
        // skipped. A line missed twice just gives the same due time again.
        if (due && *due > nowMs && (!soonest || *due < *soonest)) soonest = due;
    }
    if (!soonest) return std::nullopt;
    return *soonest - nowMs;
}

// The due cards, then the day's new words of the book; with neither, the day's task is done
// and the message area says so.
std::optional<ChallengeLines> WithNewWords(GameContext& game, const WordBookPlan& plan,
                                           ChallengeLines review) {
    // The new words go after the due cards, and are also kept apart in bookWords so that their
    // ratings can be filed under the book.
    review.bookWords = NewWordsToday(game, plan);
    review.book = plan.book;
    review.lines += review.bookWords;
    // Empty only when nothing is due and the book has no new word left for today.
    if (review.lines.empty()) {
        game.ShowInfo(DayTaskText(game, plan));
        return std::nullopt;
    }
    review.note = DayTaskText(game, plan);
    return review;
}
}  // namespace

const QString& DailyReviewName() {
    // Built once, on first use; the reference stays valid for the whole run.
    static const QString name = QString::fromUtf8(kDailyReviewUtf8);
    return name;
}

bool PlaysDailyReview(const GameContext& game) {
    return TrimPlain(game.setup.LibraryText()) == DailyReviewName();
}

std::optional<ChallengeLines> DailyReviewLines(GameContext& game) {
    // Even a memory that could not be opened is returned; when nothing can be dealt from it,
    // TellNothingDue says why.
    const MemoryStore& memory = OpenedMemory(game);
    const LearnerDay today = LearnerToday(game);
    ChallengeLines review;
    // Retired cards are dropped, and marked in the memory, before anything is counted, so every
    // count below is of cards that will really be dealt.
    for (const DueCard& due : WithoutRetiredCards(game, memory.DueCards(today))) {
        review.lines.push_back(LineOf(due.card));
    }
    // The word-book path needs an open memory; without one, the plain path below reports the
    // unopened memory.
    if (const std::optional<WordBookPlan> plan = ChosenWordBook(game); plan && memory.IsOpen()) {
        return WithNewWords(game, *plan, std::move(review));
    }
    if (review.lines.empty()) {
        TellNothingDue(game, memory, today.nowMs);
        return std::nullopt;
    }
    const int due = static_cast<int>(review.lines.size());
    // With 18 pairs a round and 13 due, up to 5 nearly-due cards are asked for.
    const std::vector<DueCard> nearlyDue = memory.NearlyDueCards(today, kPairsPerRound - due);
    for (const DueCard& near : WithoutRetiredCards(game, nearlyDue)) {
        review.lines.push_back(LineOf(near.card));
    }
    // The count is taken after retired cards are dropped, so the note tells what was dealt: with 5
    // asked for and 1 retired, it says 4.
    const int added = static_cast<int>(review.lines.size()) - due;
    if (added > 0) review.note = NearlyDueFillText(due, added);
    return review;
}

QString DailyReviewResult(GameContext& game) {
    const GameState& state = game.state;
    // Forgotten is every match that was not a first try: 18 matched with 16 at the first try gives
    // 2 forgotten.
    const int remembered = FirstTryMatches(state);
    return ReviewResultText(state.pairsMatched, state.pairsMatched - remembered,
                            FirstComebackIn(game));
}

}  // namespace glossimo
