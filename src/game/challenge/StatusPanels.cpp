// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/challenge/StatusPanels.h"

#include <algorithm>

#include "game/challenge/Statistics.h"
#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// Every counter reaches the screen through the view port's panel for it.
void Show(GameContext& game, StatusPanel panel, const QString& text) {
    game.ports.view.ShowPanel(panel, text);
}
}  // namespace

void ShowErrors(GameContext& game) {
    Show(game, StatusPanel::Error, ErrorPanelText(game.state.errorCount));
}

void ShowAccuracy(GameContext& game) {
    // For example, 30 pairs with 10 errors read 75.00.
    const double accuracy = RunningAccuracy(game.state.pairsMatched, game.state.errorCount);
    Show(game, StatusPanel::Ratio, RatioPanelText(FormatAccuracy(accuracy)));
}

void SetHintsUsed(GameContext& game, int hints) {
    // A negative count is stored and shown as 0.
    game.state.hintsUsed = std::max(hints, 0);
    Show(game, StatusPanel::Hinter, HintsPanelText(game.state.hintsUsed));
}

void SetScore(GameContext& game, int pairs) {
    // The state is written before the panel, so both agree. The accuracy panel is not redrawn
    // here.
    game.state.pairsMatched = pairs;
    Show(game, StatusPanel::Score, ScorePanelText(pairs));
}

void AddScore(GameContext& game, int pairs) {
    // The change is relative to the stored count, and a negative amount lowers it.
    SetScore(game, game.state.pairsMatched + pairs);
}

void SetLevel(GameContext& game, int level) {
    game.state.currentLevel = level;
    Show(game, StatusPanel::Level, LevelPanelText(level));
}

void AddLevel(GameContext& game, int levels) {
    SetLevel(game, game.state.currentLevel + levels);
}

void ShowRecord(GameContext& game) {
    const Setup& setup = game.setup;
    // The record is looked up by library and level choice, so a change to either needs this call
    // again.
    Show(game, StatusPanel::Record,
         game.scoreBook.RecordText(setup.LibraryText(), setup.LevelChoiceText()));
}

}  // namespace glossimo
