// Importing a 100,000-line CSV export of a spreadsheet (UTF-8, a header row, every tenth row
// with a quoted field holding a comma): reading its pairs in memory, and the whole import
// from the file to a new library and its catalogue line. Both should take well under a second.
// The same 100,000 rows as an .xlsx workbook (shared strings, a number column first): unzipping
// and reading the sheet XML in memory.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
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
