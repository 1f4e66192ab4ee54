// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryFigures.h"

#include <algorithm>
#include <utility>

namespace glossimo {
namespace {
// One level is 18 pairs.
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

// 9 pairs in 60 seconds give 60 × 18 / 9 = 120 seconds per level.
double SecondsPerLevel(const HistoryRow& row) {
    if (row.pairsMatched <= 0) return 0;
    return row.seconds * kPairsPerLevel / row.pairsMatched;
}

QStringList LibrariesPlayed(const std::vector<HistoryRow>& rows) {
    QStringList names;
    for (const HistoryRow& row : rows) names.append(row.library);
    // In the order of the names' UTF-8 bytes, as the file holds them.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<HistoryRow> RowsOf(const std::vector<HistoryRow>& rows, const QString& library) {
    if (library.isEmpty()) return rows;
    std::vector<HistoryRow> chosen;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(chosen),
                 [library](const HistoryRow& row) { return row.library == library; });
    return chosen;
}

std::vector<HistoryRow> OldestFirst(std::vector<HistoryRow> rows, const QString& now) {
    // ISO 8601 local times of one fixed width sort as text in time order.
    std::vector<std::pair<QString, HistoryRow>> dated;
    dated.reserve(rows.size());
    // Starts empty, so a future-dated row at the very start of the file takes an empty key and
    // sorts first.
    QString previous;
    for (HistoryRow& row : rows) {
        if (row.when <= now) previous = row.when;
        dated.emplace_back(previous, std::move(row));
    }
    // With now 11:30 and rows at 10:00, 12:00 and 11:00, the keys are 10:00, 10:00 and 11:00. The
    // stable sort keeps file order for equal keys, so the order stays as played.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Moves the rows back into the vector in sorted order.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(dated[i].second);
    return rows;
}

}  // namespace glossimo
