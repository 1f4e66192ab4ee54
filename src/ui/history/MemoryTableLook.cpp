// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/MemoryTableLook.h"

#include <QHeaderView>
#include <QTableWidget>

namespace glossimo {

void SetUpMemoryTable(QTableWidget* table, const QStringList& headers) {
    // The column count follows the headers, so callers never set it separately.
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No eliding, together with columns sized to their contents, keeps long texts whole instead of
    // cutting them with an ellipsis.
    table->setTextElideMode(Qt::ElideNone);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Makes a new item for each cell, and the table takes ownership of it, replacing whatever the cell
// held before.
void FillMemoryRow(QTableWidget* table, int row, const QStringList& cells, int firstNumber) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // With the default firstNumber of INT_MAX no column reaches it, so every cell stays
        // left-aligned.
        if (column >= firstNumber) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
}

}  // namespace glossimo
