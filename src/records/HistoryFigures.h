// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "records/HistoryRow.h"

// Figures of the progress history, as the history window shows them.
namespace glossimo {

struct HistoryTotals {
    int challenges = 0;
    long long pairsMatched = 0;
    double seconds = 0;
    friend bool operator==(const HistoryTotals&, const HistoryTotals&) = default;
};

HistoryTotals Total(const std::vector<HistoryRow>& rows);

// Seconds for 18 pairs at the pace of the challenge, so a quit challenge's unfinished level
// counts for what was played of it; 0 without a matched pair.
double SecondsPerLevel(const HistoryRow& row);

// The names of the libraries played, each once, in name order.
QStringList LibrariesPlayed(const std::vector<HistoryRow>& rows);

// The rows of one library; an empty name keeps every row.
std::vector<HistoryRow> RowsOf(const std::vector<HistoryRow>& rows, const QString& library);

// Oldest first by date and time; rows of the same second keep their file order. A row dated
// after `now` (written while the clock was ahead) counts as dated like the row the file holds
// before it, so that it stays where it was played instead of ahead of every game played after
// it. `now` is a local time as HistoryRow::when holds it.
std::vector<HistoryRow> OldestFirst(std::vector<HistoryRow> rows, const QString& now);

}  // namespace glossimo
