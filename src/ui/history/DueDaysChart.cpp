// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/DueDaysChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "ui/history/MemoryChartLook.h"

namespace glossimo {

namespace {

// With the tick anchor at 0, the day axis is labelled 0, 5, 10 and so on.
constexpr int kDayStep = 5;

}  // namespace

DueDaysChart::DueDaysChart(QWidget* parent)
    : QWidget(parent),
      bars_(NewMemoryBars(QStringLiteral("到期的词数"))),
      days_(new QValueAxis),
      counts_(new QValueAxis) {
    auto* series = new QBarSeries;
    series->append(bars_);
    // A bar series on a value axis puts bar i at i.
    days_->setTitleText(QStringLiteral("几天后（0 是今天）"));
    days_->setLabelFormat("%d");
    days_->setTickType(QValueAxis::TicksDynamic);
    days_->setTickAnchor(0);
    days_->setTickInterval(kDayStep);
    counts_->setTitleText(QStringLiteral("词数"));
    counts_->setLabelFormat("%d");
    QChart* chart = NewMemoryChart(QStringLiteral("今后 30 天每天到期的词数"));
    chart->addSeries(series);
    chart->addAxis(days_, Qt::AlignBottom);
    chart->addAxis(counts_, Qt::AlignLeft);
    series->attachAxis(days_);
    series->attachAxis(counts_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewMemoryChartView(chart, this));
    setAccessibleName(chart->title());
}

void DueDaysChart::Show(const std::vector<int>& duePerDay) {
    // Clears the old values first, so a shorter list leaves no stale bars.
    bars_->remove(0, bars_->count());
    int largest = 0;
    for (const int due : duePerDay) {
        bars_->append(due);
        largest = std::max(largest, due);
    }
    // Half a day of room at both ends, so that the first and last bars are whole.
    days_->setRange(-0.5, std::max<double>(duePerDay.size(), 1) - 0.5);
    FitCountAxis(counts_, largest);
}

// Reads back the bar values in day order, starting with today.
QList<qreal> DueDaysChart::Values() const {
    QList<qreal> values;
    for (int i = 0; i < bars_->count(); ++i) values.append(bars_->at(i));
    return values;
}

}  // namespace glossimo
