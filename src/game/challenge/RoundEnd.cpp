// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/challenge/RoundEnd.h"

#include "game/board/Dealing.h"
#include "game/challenge/ChallengeFlow.h"
#include "game/challenge/ChallengeHistory.h"
#include "game/challenge/FinalReport.h"
#include "game/challenge/Statistics.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/MissedPairs.h"
#include "game/memory/PlayerMemory.h"
#include "game/memory/WordBook.h"
#include "game/setup/LibraryList.h"
#include "game/texts/Messages.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
void OfferTemporaryLibrary(GameContext& game) {
    Dialogs& dialogs = game.ports.dialogs;
    if (!dialogs.AskYesNo(Texts().askSaveRemaining, /*defaultNo=*/true)) return;
    // Like the missed-words library, a new temporary library joins the list once, so that its
    // words can be played at once; a player who takes it off the list later keeps it off.
    const bool firstSave = !TemporaryLibraryExists(game.LibraryFolder());
    if (!SaveTemporaryLibrary(game.LibraryFolder(), game.wordPool)) {
        dialogs.ErrorBox(Texts().temporarySaveFailed);
        return;
    }
    if (!firstSave) return;
    AddToLibraryList(game, TemporaryLibraryName());
}

void CompleteChallenge(GameContext& game) {
    game.Play(SoundSlot::GameComplete);
    game.state.running = false;
    EnableSetup(game, true);
    ShowFinalResults(game);
    RecordChallengeHistory(game, ChallengeOutcome::Finished);
    SaveMissedWords(game, /*finished=*/true);
    TellDayTask(game);
    OfferTemporaryLibrary(game);
    game.ports.background.ShowNextBackground();
}

void GoToNextLevel(GameContext& game) {
    game.ports.dialogs.InfoBox(Texts().nextLevel);
    AddLevel(game, 1);
    game.ports.background.ShowNextBackground();
}
}  // namespace

double PlayedRoundDays(const GameContext& game) {
    const std::optional<long long>& start = game.state.roundStartMs;
    return start ? DurationDays(game.ports.clock.SteadyMs() - *start) : 0.0;
}

void EndRound(GameContext& game) {
    GameState& state = game.state;
    state.elapsedTime += PlayedRoundDays(game);
    state.roundStartMs.reset();
    RecordRoundMemory(game);
    game.ports.background.ShowRoundSummary();
    if (game.setup.levelCount == state.currentLevel || PoolSpent(game)) {
        CompleteChallenge(game);
    } else {
        GoToNextLevel(game);
    }
    // Under the final report, which would cover it if told when the write failed.
    TellUnwrittenRounds(game);
}

}  // namespace glossimo
