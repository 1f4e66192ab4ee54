// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Startup.h"

#include "game/challenge/ChallengeFlow.h"
#include "game/challenge/StatusPanels.h"
#include "game/memory/PlayerMemory.h"
#include "game/setup/LibraryList.h"
#include "game/setup/SettingsTransfer.h"
#include "game/setup/SetupControls.h"
#include "game/texts/Messages.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
void LoadScoreBook(GameContext& game) {
    // Only a failure to create the score file is reported; other load results pass silently.
    if (game.scoreBook.Load(game.ScoreFile()) == ScoreBook::LoadResult::CreateFailed) {
        game.ports.dialogs.ErrorBox(Texts().scoreFileCreateFailed);
    }
}

void LoadLibraryCatalogue(GameContext& game) {
    // The stored index is read first but applied only after Reload succeeds, so a missing
    // catalogue leaves the setup's library index untouched.
    const int storedIndex = ReadSettings(game.settingsStore).wordLib;
    if (!game.catalogue.Reload()) {
        game.ports.dialogs.ErrorBox(Texts().catalogueNotFound);
        return;
    }
    game.setup.libraryIndex = storedIndex;
    ShowLibraryList(game);
}

void FillLevelChoices(GameContext& game) {
    // The flag is set before ShowSetup, since LevelChoiceText gives no text until it is.
    game.setup.levelChoicesFilled = true;
    game.setup.levelChoiceIndex = 0;
    game.ShowSetup();
    // The catalogue's refresh came before the level list had entries, so it could not show
    // the single-level record yet.
    ShowRecord(game);
}
}  // namespace

// The word pool and round pairs are emptied and every cell hidden before the catalogue and level
// list are filled, and the music starts only when its option is set.
void StartUp(GameContext& game) {
    LoadSettings(game);
    game.board.ApplyNormalFaceToAll();
    LoadScoreBook(game);
    game.wordPool.clear();
    game.roundPairs.clear();
    game.board.ShowAll(false);
    LoadLibraryCatalogue(game);
    FillLevelChoices(game);
    game.state.selectedCell = 0;
    if (game.setup.options.music) game.music.StartOver();
}

void ShutDown(GameContext& game) {
    EndChallengeOnClose(game);
    RecordMemoryAtClose(game);
    game.wordPool.clear();
    game.roundPairs.clear();
    game.speech.SwitchOff();
    SaveSettings(game);
}

}  // namespace glossimo
