// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the cross-fade next to a plain copy of the same bytes, in the same run: the
// blend should take at most twice as long as the copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "ui/background/BlendBuffers.h"

namespace {

constexpr int kBoardWidth = 733;
constexpr int kBoardHeight = 349;
// 733 pixels times 3 bytes times 349 rows is 767,451 bytes. Both benchmarks report throughput over
// this count, so their bytes per second compare directly.
constexpr std::size_t kBoardBytes = std::size_t{kBoardWidth} * 3 * kBoardHeight;

// The bytes are random and the seeds differ, so the two pictures are unlike each other and the
// blend works on varied data.
void FillAtRandom(QImage& picture, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int row = 0; row < picture.height(); ++row) {
        uchar* bytes = picture.scanLine(row);
        for (int j = 0; j < picture.width() * 3; ++j) {
            bytes[j] = static_cast<uchar>(byte(engine));
        }
    }
}

void BM_BlendFrame(benchmark::State& state) {
    glossimo::BlendBuffers buffers;
    buffers.SetBlendSize(kBoardWidth, kBoardHeight);
    FillAtRandom(buffers.Current, 1);
    FillAtRandom(buffers.Next, 2);
    int level = 0;
    for (auto _ : state) {
        buffers.BlendLevel = level;
        buffers.BlendFrame();
        benchmark::DoNotOptimize(buffers.Output.constBits());
        benchmark::ClobberMemory();
        // The level steps 0, 2, …, 256 and then wraps to 0, since 258 % 258 is 0, so successive
        // frames use different levels.
        level = (level + 2) % 258;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBoardBytes));
}
BENCHMARK(BM_BlendFrame)->Unit(benchmark::kMicrosecond);

void BM_MemcpyBoard(benchmark::State& state) {
    // The copy's cost does not depend on the byte values, so a constant fill is enough.
    std::vector<unsigned char> from(kBoardBytes, 0x5A);
    std::vector<unsigned char> to(kBoardBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBoardBytes);
        benchmark::DoNotOptimize(to.data());
        // DoNotOptimize and ClobberMemory keep the compiler from dropping the copy, whose result
        // is never read.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBoardBytes));
}
BENCHMARK(BM_MemcpyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
