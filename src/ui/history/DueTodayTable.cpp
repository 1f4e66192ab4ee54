// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/DueTodayTable.h"

#include <QHeaderView>

#include "ui/history/MemoryTableLook.h"

namespace glossimo {

namespace {

// A long meaning takes the width the other columns leave, and shows whole in its tip.
constexpr int kMeaningColumn = 1;

// Zero or less reads as today, and 3 reads as three days ago.
QString DaysAgo(int days) {
    return days <= 0 ? QStringLiteral("今天") : QStringLiteral("%1 天前").arg(days);
}

}  // namespace

DueTodayTable::DueTodayTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName("MemoryDueToday");
    setAccessibleName(QStringLiteral("今天到期的词"));
    SetUpMemoryTable(this,
                     {QStringLiteral("单词"), QStringLiteral("意思"), QStringLiteral("上次结果"),
                      QStringLiteral("上次复习"), QStringLiteral("词库")});
    // Every column other than the meaning keeps the sizing that SetUpMemoryTable gives it.
    horizontalHeader()->setSectionResizeMode(kMeaningColumn, QHeaderView::Stretch);
}

void DueTodayTable::Show(const std::vector<TodaysCard>& cards) {
    // Row i shows cards[i], so the rows follow the order of the list passed in.
    setRowCount(static_cast<int>(cards.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const TodaysCard& card = cards[row];
        FillMemoryRow(this, row,
                      {card.card.word, card.card.meaning,
                       card.forgotten ? QStringLiteral("忘记") : QStringLiteral("记住"),
                       DaysAgo(card.daysSinceReview), card.library});
        // Relies on the cell that FillMemoryRow has just put in the meaning column.
        item(row, kMeaningColumn)->setToolTip(card.card.meaning);
    }
}

}  // namespace glossimo
