// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "library/import/ImportedWords.h"
#include "library/import/SourcePair.h"

namespace glossimo {

// One cell of a spreadsheet: its 0-based column, its text as shown, and whether the sheet
// stores it as text (not as a number, a date or a truth value).
struct SheetCell {
    int column = 0;
    QString text;
    bool isText = true;
};

// One row that holds at least one cell; `number` is its 1-based row in the sheet.
struct SheetRow {
    int number = 0;
    std::vector<SheetCell> cells;
};

using SheetRows = std::vector<SheetRow>;

// What a sheet reader gives. When `refusal` is set, the sheet must not be imported (the rows
// read before it are kept all the same).
struct SheetContent {
    SheetRows rows;
    // 1-based rows left out of `rows` because a cell names a shared string the file lacks.
    std::vector<int> rowsMissingText;
    std::optional<Refusal> refusal;
};

// Rows past this count give more pairs than an import takes (a header row may come first):
// the readers stop there with Refusal::TooManyPairs, before the rest costs time or memory.
inline constexpr std::size_t kSheetRowsLimit = kImportPairsLimit + 1;

// The pairs of a sheet: the first two columns that hold text (text in at least half of their
// filled cells, so that a column of numbers before the words is passed over), one pair per row,
// the row number as its line. A row with neither of the two gives nothing.
SourcePairs PairsFromSheet(const SheetRows& rows);

}  // namespace glossimo
