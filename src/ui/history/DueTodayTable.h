// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>
#include <vector>

#include "memory/MemoryStore.h"

namespace glossimo {

// The cards due today, one a row: the word, its meaning, whether it was remembered the last
// time, how long ago that was, and its library; read only.
class DueTodayTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit DueTodayTable(QWidget* parent);

    void Show(const std::vector<TodaysCard>& cards);
};

}  // namespace glossimo
