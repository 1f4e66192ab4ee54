// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlQuery>
#include <QString>

#include "memory/LearnerDay.h"

// Which cards are due on a learner's day, as SQL over the cards table, shared by every reading
// that counts or deals them so that the start-up count, the daily review and the memory page
// agree. A retired card is never due; any other is:
// - due by the end of the day, unless the card was last rated today: a card forgotten this
//   morning comes back when its own due time comes, not at once;
// - due by now, whenever it was rated;
// - last rated after now: rated while the clock was ahead, its due time means nothing once the
//   clock is right, so it is due at once.
// Both columns are indexed, so the few due cards are found without reading them all.
namespace glossimo {

// The condition, with six placeholders for BindDueToday.
QString DueTodayCondition();
// Binds the condition's placeholders, in order, after any bound before.
void BindDueToday(QSqlQuery& query, const LearnerDay& day);

}  // namespace glossimo
