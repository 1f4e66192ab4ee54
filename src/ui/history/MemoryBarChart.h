// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

namespace glossimo {

// One chart of the memory page: a single set of bars over named categories, each bar labelled
// with its value, on a value axis that starts at zero. Horizontal bars suit long category names
// such as library names; vertical ones suit short labels.
class MemoryBarChart : public QWidget {
    Q_OBJECT

  public:
    enum class Bars { Vertical, Horizontal };

    // `labelFormat` is the bars' label, with "@value" standing for the bar's value.
    MemoryBarChart(const QString& title, const QString& valueTitle, const QString& labelFormat,
                   Bars bars, QWidget* parent);

    // Replaces the bars, one value per category. The value axis spans zero to `top`, or fits
    // the values as counts when `top` is zero.
    void Show(const QStringList& categories, const QList<qreal>& values, qreal top = 0);

    QStringList Categories() const;
    QList<qreal> Values() const;
    qreal AxisTop() const;

  private:
    QBarSet* bars_;
    QBarCategoryAxis* categories_;
    QValueAxis* values_;
};

}  // namespace glossimo
