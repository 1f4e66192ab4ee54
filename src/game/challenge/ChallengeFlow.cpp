#include "game/challenge/ChallengeFlow.h"

#include "common/PlainText.h"
#include "game/board/Dealing.h"
#include "game/challenge/ChallengeHistory.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/DailyReview.h"
#include "game/memory/MissedPairs.h"
#include "game/memory/PlayerMemory.h"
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
    TellUnwrittenRounds(game);
    EnableSetup(game, true);
    game.Play(SoundSlot::GameOver);
}

void ResetCounters(GameContext& game) {
    GameState& state = game.state;
    state.targetPairs = game.setup.levelCount * kPairsPerRound;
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
// player hears of it before playing, and the deal stays as it is.
void WarnOfRepeatedLevels(GameContext& game) {
    const int fresh = FreshLevels(game.state.librarySize);
    if (game.setup.levelCount > fresh) game.AppendMessage(FreshLevelsText(fresh));
}

// The library's lines; nothing, once the player has been told why, when there are none to play.
std::optional<QStringList> LibraryLines(GameContext& game, const QString& library) {
    if (PlaysDailyReview(game)) return DailyReviewLines(game);
    std::optional<QStringList> lines = LoadWordLibrary(game.LibraryFolder(), library);
    if (!lines) game.ports.dialogs.ErrorBox(Texts().libraryNotFound);
    return lines;
}

void StartChallenge(GameContext& game) {
    const QString library = game.setup.LibraryText();
    if (TrimPlain(library).isEmpty()) return;
    std::optional<QStringList> lines = LibraryLines(game, library);
    if (!lines) return;
    game.wordPool = std::move(*lines);
    game.state.dealInOrder = PlaysDailyReview(game);
    game.state.librarySize = static_cast<int>(game.wordPool.size());
    ResetCounters(game);
    game.setup.hintEnabled = game.setup.mode == Mode::Study;
    game.ShowSetup();
    DealRound(game);
    game.ShowInfo(LibrarySizeText(library, game.state.librarySize));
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
