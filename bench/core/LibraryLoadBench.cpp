// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 100,000-line word library next to two ways of counting its lines in the same run:
// the load should take at most ten times as long as `wc -l` on the same file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "LargeLibrary.h"
#include "library/WordLibrary.h"

namespace glossimo::bench {
namespace {

void BM_LoadWordLibrary(benchmark::State& state) {
    const LargeLibrary& library = LargeLibrary::Get();
    for (auto _ : state) {
        auto lines = LoadWordLibrary(library.LibFolder(), QString::fromUtf8(LargeLibrary::kName));
        if (!lines || lines->size() != LargeLibrary::kLines) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_LoadWordLibrary)->Unit(benchmark::kMillisecond);

// The baseline as a shell user measures it: the `wc -l` process, start-up included.
void BM_WcCommand(benchmark::State& state) {
    const std::string command = "wc -l < '" + LargeLibrary::Get().File().string() + "'";
    for (auto _ : state) {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        long count = 0;
        if (!pipe || std::fscanf(pipe.get(), "%ld", &count) != 1 || count != LargeLibrary::kLines) {
            state.SkipWithError("wc failed");
        }
    }
}
BENCHMARK(BM_WcCommand)->Unit(benchmark::kMillisecond);

// What `wc -l` does inside: read the file in large blocks and count the line feeds.
void BM_CountLineFeeds(benchmark::State& state) {
    const std::string path = LargeLibrary::Get().File().string();
    std::vector<char> block(1 << 16);
    for (auto _ : state) {
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
        long count = 0;
        for (size_t got; (got = std::fread(block.data(), 1, block.size(), file.get())) > 0;) {
            count += std::count(block.begin(), block.begin() + got, '\n');
        }
        if (count != LargeLibrary::kLines) state.SkipWithError("count failed");
    }
}
BENCHMARK(BM_CountLineFeeds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossimo::bench
