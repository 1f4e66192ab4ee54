// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/challenge/FinalReport.h"

#include "game/challenge/Statistics.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/DailyReview.h"
#include "game/memory/MissedPairs.h"
#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// After the speech, the sound and the box, the record panel is redrawn so that it shows the record
// just set.
void CelebrateRecord(GameContext& game) {
    game.speech.Say(kNewRecordAnnouncement);
    game.Play(SoundSlot::NewRecord);
    game.ports.dialogs.InfoBox(Texts().newRecord);
    ShowRecord(game);
}

// For the estimate, 40 target pairs with 10 errors give 75%, and a library of 2000 lines then
// gives 1500.
FinalFigures Figures(const GameState& state) {
    return FinalFigures{
        .librarySize = state.librarySize,
        .wordsTested = state.targetPairs,
        .rightFirstTime = FirstTryMatches(state),
        .vocabularyEstimate = VocabularyEstimate(
            ChallengeAccuracy(state.targetPairs, state.errorCount), state.librarySize),
    };
}

void RecordStep(GameContext& game, const QString& timeText, std::int32_t timeUnits) {
    const GameState& state = game.state;
    const Setup& setup = game.setup;
    // Study mode keeps no records, and neither does a challenge that ended with fewer pairs
    // matched than its target.
    if (setup.mode == Mode::Study || state.pairsMatched < state.targetPairs) return;
    // A record file that could not be read at start-up decides the record once it reads.
    game.scoreBook.ReloadIfUnread(game.ScoreFile());
    // Update is true only for a new record, but the score book is saved either way.
    if (game.scoreBook.Update(setup.LibraryText(), setup.LevelChoiceText(), timeText, timeUnits,
                              state.errorCount)) {
        CelebrateRecord(game);
    }
    if (!game.scoreBook.Save(game.ScoreFile())) {
        game.ports.dialogs.ErrorBox(Texts().scoreFileSaveFailed);
    }
}
}  // namespace

void ShowFinalResults(GameContext& game) {
    const GameState& state = game.state;
    // The record is kept in these units, days × 10^8 cut to 32 bits: 0.01 days is 1,000,000.
    const std::int32_t timeUnits = TimeUnits(state.elapsedTime);
    game.ports.dialogs.InfoBox(Texts().challengeComplete);
    const QString timeText = TimeText(state.elapsedTime);
    game.ports.view.ShowPanel(StatusPanel::TimeUse, TimeUsePanelText(state.errorCount, timeText));
    // A review reports what it was; the estimate of a vocabulary is for the other libraries.
    game.ShowInfo(PlaysDailyReview(game)
                      ? DailyReviewResult(game)
                      : FinalResultText(game.setup.LibraryText(), Figures(state)));
    // The record step comes last, so any celebration follows the report.
    RecordStep(game, timeText, timeUnits);
}

}  // namespace glossimo
