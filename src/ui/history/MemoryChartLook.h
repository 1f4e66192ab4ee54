// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QBarSet;
class QChart;
class QChartView;
class QValueAxis;
class QWidget;

namespace glossimo {

// The look the memory page's charts share: a titled chart without a legend and with little
// room around the plot, and blue bars labelled in black.
QChart* NewMemoryChart(const QString& title);
QBarSet* NewMemoryBars(const QString& name);
QChartView* NewMemoryChartView(QChart* chart, QWidget* parent);
// An axis of card counts from zero to a round number, with room above `largest` for the
// tallest bar's label; an empty chart still gets a few whole steps.
void FitCountAxis(QValueAxis* axis, double largest);

}  // namespace glossimo
