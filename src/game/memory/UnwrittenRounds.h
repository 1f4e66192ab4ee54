// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <vector>

#include "memory/MemoryStore.h"

namespace glossimo {

// The rounds whose ratings the memory has not taken yet, oldest first. A round the memory
// refuses (another program holding a lock on it, a full disk) is kept here and written with
// the next round, at a quit or at close, in the order played and each at the time it ended, so
// that a card's memory grows as it would have.
class UnwrittenRounds {
  public:
    // A round's outcomes, ended at `endedMs` (UTC milliseconds since 1970).
    void Add(std::vector<RoundOutcome> outcomes, long long endedMs);
    // Writes the rounds in order, one transaction each, forgetting each one written; stops at
    // the first the memory refuses (see MemoryStore::LastError for why). True when none is left.
    bool WriteTo(MemoryStore& memory);
    // Forgets every round: for a memory that takes none this session.
    void Clear() { rounds_.clear(); }
    bool IsEmpty() const { return rounds_.empty(); }

  private:
    struct Round {
        std::vector<RoundOutcome> outcomes;
        long long endedMs = 0;
    };
    std::deque<Round> rounds_;
};

}  // namespace glossimo
