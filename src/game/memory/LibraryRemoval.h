// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/GameContext.h"

// Removing a library's cards from the memory, at the learner's word on the memory page.
namespace glossimo {

// Asks first, No the default; only on Yes removes the cards whose library is `library`, with
// their reviews, in one transaction (see MemoryStore::RemoveLibrary). The library's file and
// its place in the catalogue stay: played again, its words start afresh. A memory that refuses
// is told of in an error box. True when the cards were removed.
bool RemoveLibraryFromMemory(GameContext& game, const QString& library);

}  // namespace glossimo
