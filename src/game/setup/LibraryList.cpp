// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/LibraryList.h"

#include "game/challenge/StatusPanels.h"
#include "game/setup/SetupControls.h"
#include "game/texts/Messages.h"

namespace glossimo {

void ShowLibraryList(GameContext& game, std::optional<QString> select) {
    Setup& setup = game.setup;
    setup.libraries = game.catalogue.Names();
    const std::optional<int> selected = select ? game.catalogue.Find(*select) : std::nullopt;
    // With `select`, a name not in the catalogue passes -1; without it, the current index is
    // applied again to the refreshed names.
    SelectLibrary(setup, select ? selected.value_or(-1) : setup.libraryIndex);
    game.ShowSetup();
    ShowRecord(game);
}

void ReloadLibraryList(GameContext& game) {
    // When Reload fails, the list is left as it was.
    if (game.catalogue.Reload()) ShowLibraryList(game);
}

void AddToLibraryList(GameContext& game, const QString& name) {
    if (game.catalogue.Add(name)) {
        ShowLibraryList(game);
    } else {
        // When Add fails, the list is left as it was and the error names the library.
        game.ShowError(Texts().catalogueSaveFailed.arg(name));
    }
}

}  // namespace glossimo
