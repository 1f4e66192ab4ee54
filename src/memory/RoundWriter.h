// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <vector>

#include "memory/Fsrs.h"
#include "memory/MemoryStore.h"

namespace glossimo {

// The outcomes of one round with each card once: a card dealt twice keeps its worst rating
// and the last library it was dealt from.
std::vector<RoundOutcome> OncePerCard(const std::vector<RoundOutcome>& outcomes);

// Writes one round into an open, writable memory in one transaction, rolled back on any
// failure: for each rated card its new memory from `scheduler` and a review row numbered with
// the next round; each unrated card unknown so far as a new card. A card's library becomes the
// one it was last dealt from, unless that is empty (dealt by the daily review). The error of the
// statement that failed; none (isValid false) when the round is written.
QSqlError WriteRound(QSqlDatabase& database, const FsrsScheduler& scheduler,
                     const std::vector<RoundOutcome>& outcomes, long long nowMs);

}  // namespace glossimo
