#include "game/PlayerMemory.h"

#include "common/ByteText.h"
#include "common/Gbk.h"
#include "game/DailyReview.h"
#include "game/LibraryList.h"
#include "game/MemoryTexts.h"

namespace glossimo {
namespace {
void TellOpening(GameContext& game, const MemoryStore::OpenReport& report) {
    Dialogs& dialogs = game.ports.dialogs;
    switch (report.opening) {
        case MemoryStore::Opening::Opened:
        case MemoryStore::Opening::Created:
            return;
        case MemoryStore::Opening::MovedAside:
            dialogs.ErrorBox(MemoryMovedAsideText(report.movedTo));
            return;
        case MemoryStore::Opening::NewerSchema:
            dialogs.InfoBox(MemoryNewerText());
            return;
        case MemoryStore::Opening::CannotWrite:
            dialogs.ErrorBox(MemoryCannotWriteText());
            return;
    }
}

// The catalogue name the ratings are filed under; the daily review leaves each card's own.
QString RatedLibrary(const GameContext& game) {
    if (PlaysDailyReview(game)) return QString();
    return GbkToUnicode(Trim(game.setup.LibraryText()));
}

// Like the missed-words library, the daily review joins the catalogue once, with the memory's
// first cards; a player who takes it off the list later keeps it off.
void AddDailyReviewToCatalogue(GameContext& game) {
    const std::string listName = UnicodeToGbk(DailyReviewName());
    AddToLibraryList(game, listName);
}
}  // namespace

MemoryStore& OpenedMemory(GameContext& game) {
    if (!game.memoryOpenTried) {
        game.memoryOpenTried = true;
        TellOpening(game, game.memory.Open());
    }
    return game.memory;
}

void OpenMemoryAtStart(GameContext& game) {
    MemoryStore& memory = OpenedMemory(game);
    if (!memory.HasCards()) return;
    game.AppendMessage(DueTodayText(memory.DueCount(game.ports.clock.UtcEpochMs())));
}

void RecordRoundMemory(GameContext& game) {
    if (game.state.roundMemory.IsEmpty()) return;
    const std::vector<RoundOutcome> outcomes = game.state.roundMemory.Take(RatedLibrary(game));
    MemoryStore& memory = OpenedMemory(game);
    // A memory that is only read was told of when it opened.
    if (!memory.IsWritable()) return;
    const bool firstCards = !memory.HasCards();
    if (!memory.RecordRound(outcomes, game.ports.clock.UtcEpochMs())) {
        if (!game.memoryWriteFailureTold) game.AppendMessage(MemoryRecordFailedText());
        game.memoryWriteFailureTold = true;
        return;
    }
    if (firstCards && memory.HasCards()) AddDailyReviewToCatalogue(game);
}

MemorySummary MemoryFigures(const GameContext& game) {
    if (!game.memory.IsOpen()) return MemorySummary{};
    return game.memory.Summary(game.ports.clock.UtcEpochMs());
}

}  // namespace glossimo
