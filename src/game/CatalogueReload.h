#pragma once

#include <optional>
#include <string_view>

#include "game/GameContext.h"

namespace glossimo {

// Reads the catalogue again after the game added to it (an import, the missed-words
// library). The library list keeps its selection or, when `select` is given, selects the
// last item of that name (surrounding spaces aside); the record panel follows. A catalogue
// that cannot be read leaves the list as it was.
void ReloadCatalogue(GameContext& game, std::optional<std::string_view> select = std::nullopt);

}  // namespace glossimo
