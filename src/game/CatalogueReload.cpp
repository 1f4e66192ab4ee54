/*
 * Replaces the setup's library list with a fresh read of the catalogue, selects an item in it,
 * then refreshes the setup controls and the record panel.
 */
#include "game/CatalogueReload.h"

#include "common/ByteText.h"
#include "game/SetupControls.h"
#include "game/StatusPanels.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
int LastItemNamed(const LineList& libraries, std::string_view name) {
    // Searching from the end lets the last of several items with the same trimmed name win; -1
    // when none matches.
    for (int i = static_cast<int>(libraries.size()) - 1; i >= 0; --i) {
        if (Trim(libraries[i]) == name) return i;
    }
    return -1;
}
}  // namespace

void ReloadCatalogue(GameContext& game, std::optional<std::string_view> select) {
    std::optional<LineList> catalogue = LoadCatalogue(game.LibraryFolder());
    if (!catalogue) return;
    Setup& setup = game.setup;
    setup.libraries = std::move(*catalogue);
    SelectLibrary(setup, select ? LastItemNamed(setup.libraries, *select) : setup.libraryIndex);
    game.ShowSetup();
    ShowRecord(game);
}

}  // namespace glossimo
