// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a 100,000-line CSV export of a spreadsheet (UTF-8, a header row, every tenth row
// with a quoted field holding a comma): reading its pairs in memory, and the whole import
// from the file to a new library and its catalogue line. Both should take well under a second.
// The same 100,000 rows as an .xlsx workbook (shared strings, a number column first): unzipping
// and reading the sheet XML in memory. The memory an import takes at its peak is measured in a
// forked process (counter peak_MB, the growth of its peak resident size): under 200 MB for the
// .xlsx, reported beside the CSV's as a ratio.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "SheetFiles.h"
#include "library/import/LibraryImport.h"
#include "library/import/WordImport.h"

namespace glossimo::bench {
namespace {

constexpr int kRows = 100'000;

std::string LargeCsv() {
    std::string csv = "English,中文\r\n";
    for (int n = 1; n < kRows; ++n) {
        const std::string number = std::to_string(n);
        if (n % 10 == 0) {
            csv += "\"word " + number + ", again\",再次的词语" + number + "\r\n";
        } else {
            csv += "word" + number + ",词语" + number + "\r\n";
        }
    }
    return csv;
}

// The resident size now, from /proc/self/statm (pages).
long CurrentResidentKb() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The peak resident size since it was last reset, from /proc/self/status (VmHWM). A forked
// process starts with its parent's peak, which getrusage cannot reset.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        long kb = 0;
        if (field == "VmHWM:" && status >> kb) return kb;
    }
    return -1;
}

// Sets the peak resident size back to the resident size now (Linux 4.0 and later).
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

// How much the peak resident size grows while `work` runs, in MB, measured in a forked copy of
// this process, so that earlier work of the benchmark leaves no high-water mark behind; -1 when
// it cannot be measured.
double PeakGrowthMb(const std::function<void()>& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        // Memory the benchmark freed goes back to the system first, so the work cannot reuse it
        // unseen; the peak it reaches is then its own.
        malloc_trim(0);
        const long before = CurrentResidentKb();
        const bool reset = ResetPeakResident();
        work();
        const long grown = reset ? PeakResidentKb() - before : -1;
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &grown, sizeof grown);
        _exit(0);
    }
    close(pipeEnds[1]);
    long grown = -1;
    const bool read = child > 0 && ::read(pipeEnds[0], &grown, sizeof grown) == sizeof grown;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return read && grown >= 0 ? static_cast<double>(grown) / 1024.0 : -1;
}

void BM_ImportWordsFromCsv(benchmark::State& state) {
    const std::string csv = LargeCsv();
    for (auto _ : state) {
        const ImportedWords words = ImportWords(csv);
        if (words.pairs.size() != kRows - 1) state.SkipWithError("wrong pair count");
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_ImportWordsFromCsv)->Unit(benchmark::kMillisecond);

std::string LargeXlsx() {
    test::SheetTable rows = {{"No.", "English", "中文"}};
    rows.reserve(kRows);
    for (int n = 1; n < kRows; ++n) {
        const QString number = QString::number(n);
        rows.push_back({number, "word" + number, QString::fromUtf8("词语") + number});
    }
    return test::XlsxBytes(rows);
}

void BM_ImportWordsFromXlsx(benchmark::State& state) {
    const std::string xlsx = LargeXlsx();
    for (auto _ : state) {
        const ImportedWords words = ImportWords(xlsx);
        if (words.pairs.size() != kRows - 1) state.SkipWithError("wrong pair count");
        benchmark::DoNotOptimize(words);
    }
    const std::string csv = LargeCsv();
    const double xlsxMb = PeakGrowthMb([&] { benchmark::DoNotOptimize(ImportWords(xlsx)); });
    const double csvMb = PeakGrowthMb([&] { benchmark::DoNotOptimize(ImportWords(csv)); });
    state.counters["peak_MB"] = xlsxMb;
    state.counters["csv_peak_MB"] = csvMb;
    state.counters["xlsx_to_csv"] = csvMb > 0 ? xlsxMb / csvMb : 0;
    if (xlsxMb < 0 || csvMb < 0) state.SkipWithError("the peak memory could not be measured");
    if (xlsxMb >= 200) state.SkipWithError("the import's peak memory passed 200 MB");
}
BENCHMARK(BM_ImportWordsFromXlsx)->Unit(benchmark::kMillisecond);

void BM_ImportLibraryFromCsvFile(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    const std::filesystem::path source = root / "words.csv";
    std::ofstream(source, std::ios::binary) << LargeCsv();
    for (auto _ : state) {
        const ImportOutcome outcome = ImportLibrary(root / "Lib", source, {});
        if (outcome.pairs != kRows - 1) state.SkipWithError("wrong pair count");
        state.PauseTiming();
        std::filesystem::remove_all(root / "Lib");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportLibraryFromCsvFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glossimo::bench
