// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>
#include <vector>

class QBarSet;
class QValueAxis;

namespace glossimo {

// The cards falling due on each of the coming days, one bar a day from today (day 0). The day
// axis is numbered every five days: thirty named bars leave no room for their names.
class DueDaysChart : public QWidget {
    Q_OBJECT

  public:
    explicit DueDaysChart(QWidget* parent);

    void Show(const std::vector<int>& duePerDay);

    QList<qreal> Values() const;
    const QValueAxis* Days() const { return days_; }
    const QValueAxis* Counts() const { return counts_; }

  private:
    QBarSet* bars_;
    QValueAxis* days_;
    QValueAxis* counts_;
};

}  // namespace glossimo
