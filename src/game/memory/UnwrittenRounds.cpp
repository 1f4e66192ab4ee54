// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/UnwrittenRounds.h"

#include <utility>

namespace glossimo {

void UnwrittenRounds::Add(std::vector<RoundOutcome> outcomes, long long endedMs) {
    rounds_.push_back({std::move(outcomes), endedMs});
}

bool UnwrittenRounds::WriteTo(MemoryStore& memory) {
    while (!rounds_.empty()) {
        const Round& oldest = rounds_.front();
        // A refused round stays at the front and is popped only once written, so the next call
        // retries it before any later round.
        if (!memory.RecordRound(oldest.outcomes, oldest.endedMs)) return false;
        rounds_.pop_front();
    }
    return true;
}

}  // namespace glossimo
