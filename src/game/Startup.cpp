#include "game/Startup.h"

#include "game/ChallengeFlow.h"
#include "game/LibraryList.h"
#include "game/Messages.h"
#include "game/PlayerMemory.h"
#include "game/SettingsTransfer.h"
#include "game/SetupControls.h"
#include "game/StatusPanels.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
void LoadScoreBook(GameContext& game) {
    if (game.scoreBook.Load(game.ScoreFile()) == ScoreBook::LoadResult::CreateFailed) {
        game.ports.dialogs.ErrorBox(Texts().scoreFileCreateFailed);
    }
}

void LoadLibraryCatalogue(GameContext& game) {
    const int storedIndex = ReadSettings(game.settingsStore).wordLib;
    if (!game.catalogue.Reload()) {
        game.ports.dialogs.ErrorBox(Texts().catalogueNotFound);
        return;
    }
    game.setup.libraryIndex = storedIndex;
    ShowLibraryList(game);
}

void FillLevelChoices(GameContext& game) {
    game.setup.levelChoicesFilled = true;
    game.setup.levelChoiceIndex = 0;
    game.ShowSetup();
    // The catalogue's refresh came before the level list had entries, so it could not show
    // the single-level record yet.
    ShowRecord(game);
}
}  // namespace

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
