// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/challenge/ChallengeFlow.h"

#include "common/PlainText.h"
#include "game/board/Dealing.h"
#include "game/challenge/ChallengeHistory.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/DailyReview.h"
#include "game/memory/MissedPairs.h"
#include "game/memory/PlayerMemory.h"
#include "game/memory/WordBook.h"
#include "game/texts/Messages.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
// What a quit keeps: the history row, taken while the counters still hold, the ratings of the
// round left unfinished, then the missed pairs.
void RecordQuitChallenge(GameContext& game) {
    RecordChallengeHistory(game, ChallengeOutcome::Quit);
    game.state.running = false;
    RecordRoundMemory(game);
    SaveMissedWords(game, /*finished=*/false);
}

void QuitChallenge(GameContext& game) {
    if (!game.ports.dialogs.AskYesNo(Texts().askQuit, /*defaultNo=*/false)) return;
    game.ports.background.DropPairLines();
    game.board.ShowAll(false);
    game.ShowInfo(Texts().challengeQuit);
    RecordQuitChallenge(game);
    TellDayTask(game);
    TellUnwrittenRounds(game);
    EnableSetup(game, true);
    game.Play(SoundSlot::GameOver);
}

void ResetCounters(GameContext& game) {
    GameState& state = game.state;
    state.targetPairs = PairsToDeal(game, game.setup.levelCount);
    state.elapsedTime = 0;
    state.roundStartMs.reset();
    state.errorCount = 0;
    state.pairsMatched = 0;
    state.missedLines.clear();
    state.cleanLines.clear();
    ShowAccuracy(game);
    ShowErrors(game);
    SetLevel(game, 1);
    SetScore(game, 0);
    SetHintsUsed(game, 0);
}

// A level beyond the library's fresh ones repeats lines, down to one pair dealt 18 times: the
// player hears of it before playing, and the deal stays as it is. A pool dealt each line once
// repeats none.
void WarnOfRepeatedLevels(GameContext& game) {
    if (game.state.dealsEachOnce) return;
    const int fresh = FreshLevels(game.state.librarySize);
    if (game.setup.levelCount > fresh) game.AppendMessage(FreshLevelsText(fresh));
}

// The library's lines; nothing, once the player has been told why, when there are none to play.
std::optional<ChallengeLines> LibraryLines(GameContext& game, const QString& library) {
    if (PlaysDailyReview(game)) return DailyReviewLines(game);
    std::optional<QStringList> lines = LoadWordLibrary(game.LibraryFolder(), library);
    if (!lines) {
        game.ports.dialogs.ErrorBox(Texts().libraryNotFound);
        return std::nullopt;
    }
    return ChallengeLines{std::move(*lines), QString()};
}

// The daily review and the missed-words library are reviews: each pair comes once, however
// many times the missed-words file holds it.
void TakePool(GameContext& game, QStringList lines) {
    GameState& state = game.state;
    state.dealInOrder = PlaysDailyReview(game);
    state.dealsEachOnce = state.dealInOrder || PlaysMissedWords(game);
    if (state.dealsEachOnce) lines.removeDuplicates();
    game.wordPool = std::move(lines);
}

void StartChallenge(GameContext& game) {
    const QString library = game.setup.LibraryText();
    if (TrimPlain(library).isEmpty()) return;
    std::optional<ChallengeLines> lines = LibraryLines(game, library);
    if (!lines) return;
    TakePool(game, std::move(lines->lines));
    game.state.roundMemory.FileUnder(lines->bookWords, lines->book);
    game.state.librarySize = static_cast<int>(game.wordPool.size());
    ResetCounters(game);
    game.setup.hintEnabled = game.setup.mode == Mode::Study;
    game.ShowSetup();
    DealRound(game);
    game.ShowInfo(LibrarySizeText(library, game.state.librarySize));
    if (!lines->note.isEmpty()) game.AppendMessage(lines->note);
    WarnOfRepeatedLevels(game);
    game.state.running = true;
    game.ports.view.ShowPanel(StatusPanel::TimeUse, QString());
    EnableSetup(game, false);
}
}  // namespace

void StartClicked(GameContext& game) {
    if (game.ports.background.IsFading()) return;
    if (game.state.running) {
        QuitChallenge(game);
    } else {
        StartChallenge(game);
    }
}

void EndChallengeOnClose(GameContext& game) {
    if (game.state.running) RecordQuitChallenge(game);
}

void EnableSetup(GameContext& game, bool enabled) {
    game.setup.setupEnabled = enabled;
    game.ShowSetup();
}

}  // namespace glossimo
