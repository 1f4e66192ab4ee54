// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/MemoryBarChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/history/MemoryChartLook.h"

namespace glossimo {

namespace {

// Picks the concrete series for the chart's orientation; `Vertical`, and any value other than
// `Horizontal`, gets an upright QBarSeries.
QAbstractBarSeries* NewSeries(MemoryBarChart::Bars bars) {
    if (bars == MemoryBarChart::Bars::Horizontal) return new QHorizontalBarSeries;
    return new QBarSeries;
}

}  // namespace

// The bar set and both axes are made in the initialisers and kept as members, so that each later
// Show refills these same objects instead of rebuilding the chart.
MemoryBarChart::MemoryBarChart(const QString& title, const QString& valueTitle,
                               const QString& labelFormat, Bars bars, QWidget* parent)
    : QWidget(parent),
      bars_(NewMemoryBars(title)),
      categories_(new QBarCategoryAxis),
      values_(new QValueAxis) {
    QAbstractBarSeries* series = NewSeries(bars);
    series->append(bars_);
    series->setLabelsVisible(true);
    series->setLabelsFormat(labelFormat);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    values_->setTitleText(valueTitle);
    values_->setLabelFormat("%d");
    QChart* chart = NewMemoryChart(title);
    chart->addSeries(series);
    // With horizontal bars the categories run down the left and the values along the bottom;
    // vertical bars swap the two sides.
    const bool horizontal = bars == Bars::Horizontal;
    chart->addAxis(categories_, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(values_, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    // The axes are attached only after addAxis, because a series can only be attached to an axis
    // that is already in its chart.
    series->attachAxis(categories_);
    series->attachAxis(values_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewMemoryChartView(chart, this));
}

void MemoryBarChart::Show(const QStringList& categories, const QList<qreal>& values, qreal top) {
    categories_->clear();
    categories_->append(categories);
    // Empties the single set before appending, so values from an earlier call never pile up.
    bars_->remove(0, bars_->count());
    bars_->append(values);
    // An explicit top, such as 100 for percentages, fixes the range. Otherwise the axis fits the
    // largest value, and an empty list counts as a largest value of 0.
    if (top > 0) {
        values_->setRange(0, top);
        return;
    }
    FitCountAxis(values_, values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()));
}

QStringList MemoryBarChart::Categories() const {
    return categories_->categories();
}

QList<qreal> MemoryBarChart::Values() const {
    QList<qreal> values;
    // Reads the set back one value at a time, in category order.
    for (int i = 0; i < bars_->count(); ++i) values.append(bars_->at(i));
    return values;
}

qreal MemoryBarChart::AxisTop() const {
    return values_->max();
}

}  // namespace glossimo
