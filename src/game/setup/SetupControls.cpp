// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/SetupControls.h"

#include "common/PlainText.h"
#include "game/board/Dealing.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/DailyReview.h"
#include "game/texts/Messages.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
// True for 0 up to one less than the entry count, so 0..5 for the six entries.
bool IsLevelChoice(int index) {
    return index >= 0 && index < static_cast<int>(LevelChoices().size());
}

// Levels beyond the chosen library's fresh ones repeat its lines: the player reads so while
// setting the count, before any clock runs. The daily review deals what is due instead.
void WarnOfRepeatedLevelsAhead(GameContext& game) {
    // The warning depends on the library name, so callers must change the selection before calling
    // this.
    const QString library = game.setup.LibraryText();
    // A blank library name, or a round of the daily review, gives no warning.
    if (TrimPlain(library).isEmpty() || PlaysDailyReview(game)) return;
    const std::optional<QStringList> lines = LoadWordLibrary(game.LibraryFolder(), library);
    // A library that cannot be loaded gives no warning at all.
    if (!lines) return;
    const int fresh = FreshLevels(static_cast<int>(lines->size()));
    // The warning shows only when the count in the level box passes the number of fresh levels.
    if (game.setup.levelCount > fresh) game.ShowInfo(FreshLevelsText(fresh));
}
}  // namespace

void SelectLibrary(Setup& setup, int index) {
    const bool valid = index >= 0 && index < setup.libraries.size();
    // An index outside the catalogue clears the selection to -1; it does not keep the old one.
    setup.libraryIndex = valid ? index : -1;
}

void ChooseLibrary(GameContext& game, int index) {
    // While a challenge runs these controls are disabled, so the call is ignored.
    if (!game.setup.setupEnabled) return;
    game.Play(SoundSlot::Button);
    // The selection changes before the record and the warning, because both read LibraryText.
    SelectLibrary(game.setup, index);
    game.ShowSetup();
    ShowRecord(game);
    WarnOfRepeatedLevelsAhead(game);
}

void ChooseMode(GameContext& game, Mode mode) {
    if (!game.setup.setupEnabled) return;
    Setup& setup = game.setup;
    setup.mode = mode;
    // Each mode change resets the count to 1 and selects entry 0 (单关, one level), so the list and
    // the box agree.
    setup.levelCount = 1;
    setup.levelChoiceIndex = 0;
    ShowRecord(game);
    game.ShowSetup();
    game.Play(SoundSlot::Button);
}

void ChooseLevelChoice(GameContext& game, int index) {
    if (!game.setup.setupEnabled) return;
    game.Play(SoundSlot::Button);
    // An invalid index clears the selection but leaves levelCount as it was. ShowRecord runs after
    // the index changes and before the count does.
    game.setup.levelChoiceIndex = IsLevelChoice(index) ? index : -1;
    ShowRecord(game);
    // For example, index 3 sets the count to 20.
    if (IsLevelChoice(index)) game.setup.levelCount = LevelChoices()[index].levelCount;
    game.ShowSetup();
    WarnOfRepeatedLevelsAhead(game);
}

void RaiseLevelCount(GameContext& game) {
    if (!game.setup.setupEnabled) return;
    // There is no upper bound here, so each raise checks the warning again.
    ++game.setup.levelCount;
    game.ShowSetup();
    game.Play(SoundSlot::Button);
    WarnOfRepeatedLevelsAhead(game);
}

void LowerLevelCount(GameContext& game) {
    // The count never goes below 1. Lowering only moves the count back toward the fresh-level
    // limit, so no warning is checked.
    if (!game.setup.setupEnabled || game.setup.levelCount == 1) return;
    --game.setup.levelCount;
    game.ShowSetup();
    game.Play(SoundSlot::Button);
}

// Not guarded by setupEnabled, so the style can change during a challenge. The index is stored as
// given, including -1.
void ChooseBlockStyle(GameContext& game, int index) {
    game.Play(SoundSlot::Button);
    game.setup.options.blockSkin = index;
    game.ShowSetup();
    game.ShowInfo(Texts().blockStyleChanged);
}

void OpenDropDown(GameContext& game) {
    // Only plays the opening sound; the list itself is opened by the window.
    game.Play(SoundSlot::Hu);
}

}  // namespace glossimo
