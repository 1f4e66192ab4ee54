// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/HistoryTable.h"

#include <QHeaderView>

namespace glossimo {

namespace {

// The library's name takes the width the other columns leave.
constexpr int kLibraryColumn = 1;
// The columns from "关数" to "准确率" hold numbers.
constexpr int kFirstNumberColumn = 3;
// The columns from 3 to 9, from the levels chosen to the accuracy, are right-aligned as numbers.
constexpr int kLastNumberColumn = 9;

QString Decimal(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// The order of the cells must match the headers in the constructor, eleven in all. Replacing the
// ISO "T" between date and time with a space makes the time readable.
QStringList Cells(const HistoryRow& row) {
    QString when = row.when;
    when.replace('T', ' ');
    return {when,
            row.library,
            row.matchMode ? QStringLiteral("比赛") : QStringLiteral("学习"),
            QString::number(row.levelsChosen),
            QString::number(row.levelsFinished),
            QString::number(row.pairsMatched),
            QString::number(row.errors),
            QString::number(row.hints),
            Decimal(row.seconds, 1),
            Decimal(row.accuracy, 2),
            row.finished ? QStringLiteral("完成") : QStringLiteral("退出")};
}

}  // namespace

HistoryTable::HistoryTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName("HistoryTable");
    setAccessibleName(QStringLiteral("挑战记录"));
    const QStringList headers = {
        QStringLiteral("时间"),        QStringLiteral("词库"),     QStringLiteral("模式"),
        QStringLiteral("关数"),        QStringLiteral("完成关数"), QStringLiteral("消去对数"),
        QStringLiteral("错误"),        QStringLiteral("提示"),     QStringLiteral("用时（秒）"),
        QStringLiteral("准确率（%）"), QStringLiteral("结果")};
    // The number of columns comes from the header list, so adding a header also needs a cell in
    // Cells.
    setColumnCount(static_cast<int>(headers.size()));
    setHorizontalHeaderLabels(headers);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(kLibraryColumn, QHeaderView::Stretch);
}

void HistoryTable::Show(const std::vector<HistoryRow>& rows) {
    setRowCount(static_cast<int>(rows.size()));
    int tableRow = 0;
    // Walks the rows backwards, so the newest challenge fills table row 0.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row, ++tableRow) {
        const QStringList cells = Cells(*row);
        for (int column = 0; column < cells.size(); ++column) {
            // setItem hands the item to the table, which deletes the item the cell held before.
            auto* item = new QTableWidgetItem(cells[column]);
            if (column >= kFirstNumberColumn && column <= kLastNumberColumn) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            setItem(tableRow, column, item);
        }
    }
}

}  // namespace glossimo
