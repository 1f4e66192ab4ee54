// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "records/HistoryRow.h"

class QChart;
class QChartView;
class QLineSeries;
class QPointF;
class QScatterSeries;
class QValueAxis;

namespace glossimo {

// Accuracy and seconds per level of each challenge, numbered in the order played: two charts
// one above the other, each measure with its own axis and grid, so that neither reads off the
// other's lines. A quit challenge is marked on the accuracy chart and left out of the seconds
// per level, which its unfinished level would only distort. Pointing at a point shows the
// challenge's date in a tooltip.
class HistoryChart : public QWidget {
    Q_OBJECT

  public:
    explicit HistoryChart(QWidget* parent);

    // Replaces the points; `rows` oldest first.
    void Show(const std::vector<HistoryRow>& rows);

    const QLineSeries* Accuracy() const { return accuracy_; }
    const QScatterSeries* QuitChallenges() const { return quit_; }
    const QLineSeries* SecondsPerLevel() const { return secondsPerLevel_; }
    const QChart* AccuracyChart() const;
    const QChart* SecondsChart() const;

    // What the tooltip of a challenge's points says: its number, date and time, and figures.
    // `game` counts from 1.
    QString PointTip(int game) const;

  private:
    void FitSecondsAxis();
    void ShowTip(const QPointF& point, bool entered);

    std::vector<HistoryRow> rows_;
    QChartView* accuracyView_;
    QChartView* secondsView_;
    QLineSeries* accuracy_;
    QScatterSeries* quit_;
    QLineSeries* secondsPerLevel_;
    QValueAxis* accuracyGames_;
    QValueAxis* secondsGames_;
    QValueAxis* secondsAxis_;
};

}  // namespace glossimo
