#include "game/memory/DailyReview.h"

#include "common/PlainText.h"
#include "game/memory/MemoryTexts.h"
#include "game/memory/PlayerMemory.h"
#include "library/ReservedNames.h"

namespace glossimo {
namespace {
QString LineOf(const CardKey& card) {
    return card.word + u'/' + card.meaning;
}

void TellNothingDue(GameContext& game, const MemoryStore& memory, long long nowMs) {
    // A memory that cannot be opened is not an empty one.
    if (!memory.IsOpen()) {
        game.ShowError(MemoryUnopenedText(memory.LastError()));
        return;
    }
    const std::optional<long long> nextDue = memory.NextDueMs();
    game.ShowInfo(nextDue ? NextDueText(*nextDue - nowMs) : ReviewEmptyText());
}
}  // namespace

const QString& DailyReviewName() {
    static const QString name = QString::fromUtf8(kDailyReviewUtf8);
    return name;
}

bool PlaysDailyReview(const GameContext& game) {
    return TrimPlain(game.setup.LibraryText()) == DailyReviewName();
}

std::optional<QStringList> DailyReviewLines(GameContext& game) {
    const MemoryStore& memory = OpenedMemory(game);
    const long long nowMs = game.ports.clock.UtcEpochMs();
    QStringList lines;
    for (const DueCard& due : memory.DueCards(nowMs)) lines.push_back(LineOf(due.card));
    if (lines.empty()) {
        TellNothingDue(game, memory, nowMs);
        return std::nullopt;
    }
    return lines;
}

}  // namespace glossimo
