#pragma once

#include <QChartView>
#include <vector>

#include "records/HistoryRow.h"

class QLineSeries;

namespace glossimo {

// Accuracy (percent, left axis) and seconds per level (right axis) of each challenge, over
// its date and time.
class HistoryChart : public QChartView {
    Q_OBJECT

  public:
    explicit HistoryChart(QWidget* parent);

    // Replaces the points; `rows` oldest first.
    void Show(const std::vector<HistoryRow>& rows);

    const QLineSeries* Accuracy() const { return accuracy_; }
    const QLineSeries* SecondsPerLevel() const { return secondsPerLevel_; }

  private:
    void FitAxes(const std::vector<HistoryRow>& rows);

    QLineSeries* accuracy_;
    QLineSeries* secondsPerLevel_;
};

}  // namespace glossimo
