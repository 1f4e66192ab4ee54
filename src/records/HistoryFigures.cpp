#include "records/HistoryFigures.h"

#include <algorithm>

namespace glossimo {
namespace {
constexpr double kPairsPerLevel = 18;
}  // namespace

HistoryTotals Total(const std::vector<HistoryRow>& rows) {
    HistoryTotals totals;
    for (const HistoryRow& row : rows) {
        ++totals.challenges;
        totals.pairsMatched += row.pairsMatched;
        totals.seconds += row.seconds;
    }
    return totals;
}

double SecondsPerLevel(const HistoryRow& row) {
    if (row.pairsMatched <= 0) return 0;
    return row.seconds * kPairsPerLevel / row.pairsMatched;
}

std::vector<std::string> LibrariesPlayed(const std::vector<HistoryRow>& rows) {
    std::vector<std::string> names;
    for (const HistoryRow& row : rows) names.push_back(row.library);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<HistoryRow> RowsOf(const std::vector<HistoryRow>& rows, std::string_view library) {
    if (library.empty()) return rows;
    std::vector<HistoryRow> chosen;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(chosen),
                 [library](const HistoryRow& row) { return row.library == library; });
    return chosen;
}

std::vector<HistoryRow> OldestFirst(std::vector<HistoryRow> rows) {
    // ISO 8601 local times of one fixed width sort as text in time order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const HistoryRow& a, const HistoryRow& b) { return a.when < b.when; });
    return rows;
}

}  // namespace glossimo
