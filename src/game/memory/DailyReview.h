#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "game/GameContext.h"

// The daily review: a library with no file, dealt from the memory's due cards.
namespace glossimo {

// "今日复习".
const QString& DailyReviewName();
// Whether the library chosen is the daily review (surrounding spaces aside).
bool PlaysDailyReview(const GameContext& game);

// The cards due at the clock's now as library lines, the least retrievable first. Nothing when
// none is due: the message area then says when the next one falls due, or, before any word was
// played, that the memory is empty, or that it cannot be opened and why.
std::optional<QStringList> DailyReviewLines(GameContext& game);

}  // namespace glossimo
