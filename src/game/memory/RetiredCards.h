// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game/GameContext.h"
#include "memory/MemoryStore.h"

// Cards whose line has left their library: the meaning was changed or the line removed. They
// are no longer dealt; the memory keeps them, with their history, marked retired.
namespace glossimo {

// The cards whose library file is there and still holds their line, in their order; the others
// of a library that is there are retired in the memory. A card of a library whose file is gone,
// or of one the game writes itself (the missed-words and temporary libraries, whose lines come
// and go by play), stays.
std::vector<DueCard> WithoutRetiredCards(GameContext& game, std::vector<DueCard> cards);

}  // namespace glossimo
