// SPDX-License-Identifier: GPL-3.0-or-later
// One round dealt from a pool of 100,000 lines: the deal should take under 5 ms.
#include <benchmark/benchmark.h>

#include "LargeLibrary.h"
#include "app/StandardRandom.h"
#include "app/SystemClock.h"
#include "fakes/FakePorts.h"

namespace glossimo::bench {
namespace {

// Every deal takes 18 lines out of the pool; a fresh challenge now and then keeps the pool
// near its full size, where taking lines out costs the most.
constexpr int kDealsPerChallenge = 500;

void RestartChallenge(benchmark::State& state, Game& game) {
    state.PauseTiming();
    if (game.IsRunning()) game.StartClicked();  // the quit question is answered Yes
    game.StartClicked();
    if (!game.IsRunning()) state.SkipWithError("the challenge did not start");
    state.ResumeTiming();
}

void BM_DealRound(benchmark::State& state) {
    test::FakePorts fakes;
    SystemClock clock;
    StandardRandom random;
    Ports ports = fakes.Ports();
    Ports real{{ports.dialogs, ports.sounds, ports.speech, ports.music, clock, random},
               ports.view,
               ports.background,
               ports.disappearTimer,
               ports.longWork};
    Game game(real, LargeLibrary::Get().WorkDir());
    game.Start();
    int dealt = 0;
    for (auto _ : state) {
        if (dealt++ % kDealsPerChallenge == 0) RestartChallenge(state, game);
        game.FadeFinished();  // deals the next round while the challenge runs
        fakes.log.Clear();
    }
}
BENCHMARK(BM_DealRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glossimo::bench
