// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "game/GameContext.h"

namespace glossimo {

// The window's library list shows the game's catalogue (GameContext::catalogue).

// Shows the catalogue's names. The list keeps its selection or, when `select` is given,
// selects the last item of that name (surrounding spaces aside); the record panel follows.
void ShowLibraryList(GameContext& game, std::optional<QString> select = std::nullopt);

// Reads the catalogue again (another program added to it) and shows it. A catalogue that
// cannot be read leaves the list as it was.
void ReloadLibraryList(GameContext& game);

// Puts a library the game wrote itself on the catalogue, once, and shows it, so that its
// words can be played at once; says so in the message area when the catalogue cannot be written.
void AddToLibraryList(GameContext& game, const QString& name);

}  // namespace glossimo
