// SPDX-License-Identifier: GPL-3.0-or-later
// The memory on a large database: choosing today's cards, writing a round of 18 ratings, and
// opening it (after the first frame, with its structure check), with the file's size per
// 1,000,000 reviews as a counter.
#include <benchmark/benchmark.h>

#include "LargeMemory.h"
#include "memory/DueTime.h"
#include "memory/MemoryStore.h"

namespace glossimo::bench {
namespace {

// Target: under 20 ms. Today's task: the cards due on the learner's day (UTC+8) and the cards
// nearest to falling due that would fill a board.
void BM_MemoryTodaysCards(benchmark::State& state) {
    const LargeMemory& memory = LargeMemory::Get();
    MemoryStore store(memory.Path());
    store.Open();
    const LearnerDay today = LearnerDay::At(LargeMemory::kNowMs, 8 * 3'600'000);
    std::size_t due = 0;
    for (auto _ : state) {
        const std::vector<DueCard> cards = store.DueCards(today);
        const std::vector<DueCard> fill = store.NearlyDueCards(today, 18);
        due = cards.size();
        if (cards.empty() || fill.size() != 18) state.SkipWithError("nothing due");
    }
    state.counters["due_cards"] = static_cast<double>(due);
    state.counters["db_MB_per_1M_reviews"] = memory.BytesPerMillionReviews() / 1e6;
}
BENCHMARK(BM_MemoryTodaysCards)->Unit(benchmark::kMillisecond);

// Target: under 10 ms. Each round rates 18 known cards, every fourth one Again.
void BM_MemoryRecordRound(benchmark::State& state) {
    MemoryStore store(LargeMemory::Get().Path());
    store.Open();
    int round = 0;
    for (auto _ : state) {
        std::vector<RoundOutcome> outcomes;
        for (int i = 0; i < 18; ++i) {
            const int card = (round * 18 + i) * 7 % LargeMemory::kCards;
            outcomes.push_back({CardKey::Of(QStringLiteral("word%1").arg(card),
                                            QStringLiteral("第%1个词的意思").arg(card)),
                                i % 4 == 0 ? Rating::Again : Rating::Good,
                                QStringLiteral("词库1")});
        }
        if (!store.RecordRound(outcomes, LargeMemory::kNowMs + round * kMsPerMinute)) {
            state.SkipWithError("round not written");
        }
        ++round;
    }
}
BENCHMARK(BM_MemoryRecordRound)->Unit(benchmark::kMillisecond);

void BM_MemoryOpen(benchmark::State& state) {
    const LargeMemory& memory = LargeMemory::Get();
    for (auto _ : state) {
        MemoryStore store(memory.Path());
        if (store.Open().opening != MemoryStore::Opening::Opened) {
            state.SkipWithError("not opened");
        }
    }
}
BENCHMARK(BM_MemoryOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossimo::bench
