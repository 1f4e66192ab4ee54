/*
 * Refreshes the setup's list of library names from the catalogue and reselects an entry. The
 * catalogue's QString names are converted to GBK for the setup. ShowLibraryList then selects
 * either a named library or the current index again, and redraws the setup and the record. Reload
 * and Add redraw only when the catalogue reports a change.
 */
#include "game/LibraryList.h"

#include "common/Gbk.h"
#include "game/SetupControls.h"
#include "game/StatusPanels.h"

namespace glossimo {
namespace {
// The setup holds the names as core text until it speaks QString too.
std::vector<std::string> CoreNames(const QStringList& names) {
    std::vector<std::string> core;
    core.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) core.push_back(UnicodeToGbk(name));
    return core;
}
}  // namespace

void ShowLibraryList(GameContext& game, std::optional<std::string_view> select) {
    Setup& setup = game.setup;
    setup.libraries = CoreNames(game.catalogue.Names());
    const std::optional<int> selected =
        select ? game.catalogue.Find(GbkToUnicode(*select)) : std::nullopt;
    // A name that is given but not found selects -1. Without a name, the old index is applied to
    // the fresh list.
    SelectLibrary(setup, select ? selected.value_or(-1) : setup.libraryIndex);
    game.ShowSetup();
    ShowRecord(game);
}

void ReloadLibraryList(GameContext& game) {
    // A reload that changes nothing leaves the shown list and its selection alone.
    if (game.catalogue.Reload()) ShowLibraryList(game);
}

void AddToLibraryList(GameContext& game, std::string_view name) {
    if (game.catalogue.Add(GbkToUnicode(name))) ShowLibraryList(game);
}

}  // namespace glossimo
