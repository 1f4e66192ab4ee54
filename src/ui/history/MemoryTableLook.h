// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <limits>

class QTableWidget;

namespace glossimo {

// The look the memory page's tables share: read only, whole rows selected, no row numbers,
// each column as wide as its contents, so that a library's name is read in full.
void SetUpMemoryTable(QTableWidget* table, const QStringList& headers);
// Fills row `row` with `cells`; those from `firstNumber` on (none by default) hold numbers,
// set to the right.
void FillMemoryRow(QTableWidget* table, int row, const QStringList& cells,
                   int firstNumber = std::numeric_limits<int>::max());

}  // namespace glossimo
