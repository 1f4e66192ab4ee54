// SPDX-License-Identifier: GPL-3.0-or-later
// A child process writes rounds into the memory over and over and is killed with SIGKILL at
// random moments: after every kill the memory opens, passes SQLite's integrity check, and
// holds every round whole or not at all.
#include <gtest/gtest.h>

#include "MemoryFolder.h"
#include "RawDatabase.h"
#include "SaveKiller.h"

namespace glossimo {
namespace {
using test::kStartMs;
using test::RatedOutcome;

constexpr int kCardsPerRound = 18;
// Rounds deal from a pool larger than a round, so that rounds both add and update cards.
constexpr int kPool = 60;
constexpr int kKills = 60;

std::vector<RoundOutcome> RoundNumber(int round) {
    std::vector<RoundOutcome> outcomes;
    for (int i = 0; i < kCardsPerRound; ++i) {
        const int card = (round * 7 + i) % kPool;
        outcomes.push_back(RatedOutcome(QStringLiteral("word%1").arg(card),
                                        QStringLiteral("意思%1").arg(card),
                                        (round + i) % 5 == 0 ? Rating::Again : Rating::Good,
                                        QStringLiteral("词库%1").arg(round % 3)));
    }
    return outcomes;
}

// Opens the memory and writes rounds; `rounds` of them, or forever.
void WriteRounds(const QString& path, int rounds) {
    MemoryStore store(path);
    store.Open();
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        store.RecordRound(RoundNumber(round), kStartMs + round * kMsPerMinute);
    }
}

class KilledRound : public test::MemoryFolderTest {};

TEST_F(KilledRound, LeavesEveryRoundWholeOrAbsent) {
    const QString path = DatabasePath();
    // Open and a few rounds: the kills below fall anywhere in the opening and the writes.
    const auto runTime = test::TimeToRun([&path] { WriteRounds(path, 10); });
    test::SaveKiller killer;
    SCOPED_TRACE("random seed " + std::to_string(killer.Seed()));
    int roundsBefore = 0;
    int killsThatAddedRounds = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_TRUE(killer.KillDuring([&path] { WriteRounds(path, -1); }, 2 * runTime));
        SCOPED_TRACE("after kill " + std::to_string(kill));
        {
            MemoryStore store(path);
            ASSERT_EQ(store.Open().opening, MemoryStore::Opening::Opened);
        }
        test::RawDatabase raw(path);
        ASSERT_EQ(raw.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        ASSERT_TRUE(raw.Rows(QStringLiteral("SELECT round, count(*) FROM reviews GROUP BY round"
                                            " HAVING count(*) != %1")
                                 .arg(kCardsPerRound))
                        .empty());
        // Rounds are numbered on, without gaps, and the cards agree with the log.
        const int rounds =
            raw.Value(QStringLiteral("SELECT count(DISTINCT round) FROM reviews")).toInt();
        EXPECT_EQ(raw.Value(QStringLiteral("SELECT coalesce(max(round), 0) FROM reviews")).toInt(),
                  rounds);
        EXPECT_EQ(raw.Value(QStringLiteral("SELECT coalesce(sum(reps), 0) FROM cards")).toInt(),
                  rounds * kCardsPerRound);
        killsThatAddedRounds += rounds > roundsBefore;
        roundsBefore = rounds;
    }
    // Kills that all fell before the first write would show nothing.
    EXPECT_GT(killsThatAddedRounds, kKills / 4);
}

}  // namespace
}  // namespace glossimo
