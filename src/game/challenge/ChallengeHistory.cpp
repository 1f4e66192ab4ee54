// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/challenge/ChallengeHistory.h"

#include "game/challenge/RoundEnd.h"
#include "game/challenge/Statistics.h"
#include "game/texts/Messages.h"
#include "records/HistoryFile.h"

namespace glossimo {
namespace {
// Playing time is kept in days, so this turns it into seconds for the history row; for example,
// 0.01 days becomes 864 s.
constexpr double kSecondsPerDay = 86'400;

// A quit challenge also counts the time of the round it left unfinished.
double PlayedDays(const GameContext& game, ChallengeOutcome outcome) {
    const GameState& state = game.state;
    // A finished challenge already holds every round's time, because EndRound adds it. A quit one
    // adds the round still in play, which is 0 when no dealt board is in play.
    if (outcome == ChallengeOutcome::Finished) return state.elapsedTime;
    return state.elapsedTime + PlayedRoundDays(game);
}

HistoryRow Summary(const GameContext& game, ChallengeOutcome outcome) {
    const GameState& state = game.state;
    // A quit leaves its current level unfinished, so quitting during level 3 records 2 levels
    // finished.
    const bool finished = outcome == ChallengeOutcome::Finished;
    return HistoryRow{
        .when = game.ports.clock.LocalDateTime(),
        .library = game.setup.LibraryText(),
        .matchMode = game.setup.mode == Mode::Match,
        .levelsChosen = game.setup.levelCount,
        .levelsFinished = finished ? state.currentLevel : state.currentLevel - 1,
        .pairsMatched = state.pairsMatched,
        .errors = state.errorCount,
        .hints = state.hintsUsed,
        .seconds = PlayedDays(game, outcome) * kSecondsPerDay,
        .accuracy = RunningAccuracy(state.pairsMatched, state.errorCount),
        .finished = finished,
    };
}
}  // namespace

void RecordChallengeHistory(GameContext& game, ChallengeOutcome outcome) {
    // A challenge quit before its first match leaves no row.
    if (game.state.pairsMatched == 0) return;
    if (!AppendHistory(game.HistoryFile(), Summary(game, outcome))) {
        game.ports.dialogs.ErrorBox(Texts().historySaveFailed);
    }
}

}  // namespace glossimo
