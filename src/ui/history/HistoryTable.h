// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>
#include <vector>

#include "records/HistoryRow.h"

namespace glossimo {

// The challenges of the history, one per row, newest at the top; read only.
class HistoryTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit HistoryTable(QWidget* parent);

    // Replaces the rows; `rows` oldest first.
    void Show(const std::vector<HistoryRow>& rows);
};

}  // namespace glossimo
