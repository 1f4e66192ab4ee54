#pragma once

#include <QString>
#include <vector>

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

// The pairs of a sheet: the first two columns that hold text (text in at least half of their
// filled cells, so that a column of numbers before the words is passed over), one pair per row,
// the row number as its line. A row with neither of the two gives nothing.
SourcePairs PairsFromSheet(const SheetRows& rows);

}  // namespace glossimo
