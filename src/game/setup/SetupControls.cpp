#include "game/setup/SetupControls.h"

#include "game/challenge/StatusPanels.h"
#include "game/texts/Messages.h"

namespace glossimo {
namespace {
bool IsLevelChoice(int index) {
    return index >= 0 && index < static_cast<int>(LevelChoices().size());
}
}  // namespace

void SelectLibrary(Setup& setup, int index) {
    const bool valid = index >= 0 && index < setup.libraries.size();
    setup.libraryIndex = valid ? index : -1;
}

void ChooseLibrary(GameContext& game, int index) {
    if (!game.setup.setupEnabled) return;
    game.Play(SoundSlot::Button);
    SelectLibrary(game.setup, index);
    game.ShowSetup();
    ShowRecord(game);
}

void ChooseMode(GameContext& game, Mode mode) {
    if (!game.setup.setupEnabled) return;
    Setup& setup = game.setup;
    setup.mode = mode;
    setup.levelCount = 1;
    setup.levelChoiceIndex = 0;
    ShowRecord(game);
    game.ShowSetup();
    game.Play(SoundSlot::Button);
}

void ChooseLevelChoice(GameContext& game, int index) {
    if (!game.setup.setupEnabled) return;
    game.Play(SoundSlot::Button);
    game.setup.levelChoiceIndex = IsLevelChoice(index) ? index : -1;
    ShowRecord(game);
    if (IsLevelChoice(index)) game.setup.levelCount = LevelChoices()[index].levelCount;
    game.ShowSetup();
}

void RaiseLevelCount(GameContext& game) {
    if (!game.setup.setupEnabled) return;
    ++game.setup.levelCount;
    game.ShowSetup();
    game.Play(SoundSlot::Button);
}

void LowerLevelCount(GameContext& game) {
    if (!game.setup.setupEnabled || game.setup.levelCount == 1) return;
    --game.setup.levelCount;
    game.ShowSetup();
    game.Play(SoundSlot::Button);
}

void ChooseBlockStyle(GameContext& game, int index) {
    game.Play(SoundSlot::Button);
    game.setup.options.blockSkin = index;
    game.ShowSetup();
    game.ShowInfo(Texts().blockStyleChanged);
}

void OpenDropDown(GameContext& game) {
    game.Play(SoundSlot::Hu);
}

}  // namespace glossimo
