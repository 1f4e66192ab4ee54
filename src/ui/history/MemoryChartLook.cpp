// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/MemoryChartLook.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QValueAxis>
#include <algorithm>

namespace glossimo {

namespace {

// The one colour for every bar set on the memory page; the bars' borders use a darker shade of it.
const QColor kBarColour(40, 110, 200);

}  // namespace

QChart* NewMemoryChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Zero layout margins, together with the 2-pixel chart margins, let the plot nearly fill its
    // view.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();
    return chart;
}

QBarSet* NewMemoryBars(const QString& name) {
    auto* bars = new QBarSet(name);
    bars->setColor(kBarColour);
    bars->setBorderColor(kBarColour.darker());
    // The theme's label colour is white, meant for labels inside the bars.
    bars->setLabelColor(Qt::black);
    return bars;
}

QChartView* NewMemoryChartView(QChart* chart, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    // The title doubles as the view's accessible name, so assistive tools can tell the charts
    // apart.
    view->setAccessibleName(chart->title());
    return view;
}

void FitCountAxis(QValueAxis* axis, double largest) {
    // Leaves 15% headroom for the top label: a largest value of 20 asks for 23, which
    // applyNiceNumbers then rounds out. Any value below 4/1.15, including an empty chart's 0, gets
    // the floor of 0 to 4.
    axis->setRange(0, std::max(largest * 1.15, 4.0));
    axis->applyNiceNumbers();
}

}  // namespace glossimo
