// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/PlayerMemory.h"

#include "common/PlainText.h"
#include "game/memory/DailyReview.h"
#include "game/memory/MemoryTexts.h"
#include "game/memory/RetiredCards.h"
#include "game/memory/WordBook.h"
#include "game/setup/LibraryList.h"

namespace glossimo {
namespace {
void TellOpening(GameContext& game, const MemoryStore::OpenReport& report) {
    Dialogs& dialogs = game.ports.dialogs;
    switch (report.opening) {
        case MemoryStore::Opening::Opened:
        case MemoryStore::Opening::Created:
        case MemoryStore::Opening::Busy:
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

// Whether the memory takes no rounds this session: it opened only for reading, or not at all,
// and said so in a box. A lock held by another program passes, and the memory is opened again.
bool RefusesRounds(const GameContext& game) {
    return game.memoryOpening != MemoryStore::Opening::Busy && !game.memory.IsWritable();
}

// The catalogue name the ratings are filed under; the daily review leaves each card's own.
QString RatedLibrary(const GameContext& game) {
    if (PlaysDailyReview(game)) return QString();
    return TrimPlain(game.setup.LibraryText());
}

// Like the missed-words library, the daily review joins the catalogue once, with the memory's
// first cards; a player who takes it off the list later keeps it off.
void AddDailyReviewToCatalogue(GameContext& game) {
    AddToLibraryList(game, DailyReviewName());
}
}  // namespace

MemoryStore& OpenedMemory(GameContext& game) {
    if (!game.memoryOpening || *game.memoryOpening == MemoryStore::Opening::Busy) {
        const MemoryStore::OpenReport report = game.memory.Open();
        game.memoryOpening = report.opening;
        TellOpening(game, report);
    }
    return game.memory;
}

void OpenMemoryAtStart(GameContext& game) {
    MemoryStore& memory = OpenedMemory(game);
    if (memory.HasCards()) {
        // Cards whose line left its library are retired first, so that the count is what the
        // daily review will deal.
        const LearnerDay today = LearnerToday(game);
        WithoutRetiredCards(game, memory.DueCards(today));
        const DueTally due = memory.DueCount(today);
        game.AppendMessage(DueTodayText(due.cards, due.forgotten));
    }
    TellWordBook(game);
}

void RecordRoundMemory(GameContext& game) {
    UnwrittenRounds& unwritten = game.unwrittenRounds;
    if (!game.state.roundMemory.IsEmpty()) {
        unwritten.Add(game.state.roundMemory.Take(RatedLibrary(game)),
                      game.ports.clock.UtcEpochMs());
    }
    if (unwritten.IsEmpty()) return;
    MemoryStore& memory = OpenedMemory(game);
    if (RefusesRounds(game)) {
        unwritten.Clear();
        return;
    }
    const bool firstCards = !memory.HasCards();
    if (unwritten.WriteTo(memory) && firstCards && memory.HasCards()) {
        AddDailyReviewToCatalogue(game);
    }
}

void TellUnwrittenRounds(GameContext& game) {
    if (game.unwrittenRounds.IsEmpty()) return;
    game.AppendMessage(MemoryRecordFailedText(game.memory.LastError()));
}

void RecordMemoryAtClose(GameContext& game) {
    RecordRoundMemory(game);
    if (game.unwrittenRounds.IsEmpty()) return;
    game.ports.dialogs.ErrorBox(MemoryLostAtCloseText(game.memory.LastError()));
}

MemorySummary MemoryFigures(const GameContext& game) {
    if (!game.memory.IsOpen()) return MemorySummary{};
    return game.memory.Summary(LearnerToday(game));
}

LearnerDay LearnerToday(const GameContext& game) {
    const Clock& clock = game.ports.clock;
    return LearnerDay::At(clock.UtcEpochMs(), clock.UtcOffsetMs());
}

}  // namespace glossimo
