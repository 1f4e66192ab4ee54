// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/sheet/SheetRows.h"

#include <map>

namespace glossimo {
namespace {
// Tallies for one column: cells with visible text, and how many of those the sheet stores as text.
struct ColumnCounts {
    int filled = 0;
    int text = 0;
};

// The first two columns whose filled cells are text at least half of the time.
std::vector<int> TextColumns(const SheetRows& rows) {
    std::map<int, ColumnCounts> counts;
    for (const SheetRow& row : rows) {
        for (const SheetCell& cell : row.cells) {
            // Cells of only whitespace are not counted as filled, so they neither help nor hurt a
            // column's share.
            if (cell.text.trimmed().isEmpty()) continue;
            ++counts[cell.column].filled;
            if (cell.isText) ++counts[cell.column].text;
        }
    }
    std::vector<int> columns;
    for (const auto& [column, count] : counts) {
        // The map visits columns in ascending order, so the two taken are the leftmost that
        // qualify. A column with 5 filled cells qualifies with 3 or more text cells (6 >= 5) but
        // not with 2 (4 < 5).
        if (count.text * 2 >= count.filled && columns.size() < 2) columns.push_back(column);
    }
    return columns;
}

// The first cell of the row in that column, found by a linear scan; null when the row has none
// there.
const QString* CellText(const SheetRow& row, int column) {
    for (const SheetCell& cell : row.cells) {
        if (cell.column == column) return &cell.text;
    }
    return nullptr;
}
}  // namespace

SourcePairs PairsFromSheet(const SheetRows& rows) {
    const std::vector<int> columns = TextColumns(rows);
    SourcePairs pairs;
    if (columns.empty()) return pairs;
    for (const SheetRow& row : rows) {
        const QString* first = CellText(row, columns[0]);
        const QString* second = columns.size() > 1 ? CellText(row, columns[1]) : nullptr;
        if (!first && !second) continue;
        // hasSecond follows whether two columns were found, not this row, so a row that lacks the
        // second cell still gets an empty second side.
        SourcePair pair{row.number, {}, {}, columns.size() > 1};
        if (first) pair.first = *first;
        if (second) pair.second = *second;
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

}  // namespace glossimo
