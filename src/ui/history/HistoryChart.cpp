// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/HistoryChart.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "records/HistoryFigures.h"
#include "ui/history/GameAxis.h"

namespace glossimo {

namespace {

// Above this many games, points are drawn at half size.
constexpr int kFewGames = 10;
const QColor kAccuracyColour(0, 0, 255);
const QColor kSecondsColour(208, 0, 0);
const QColor kQuitColour(240, 140, 0);

// Visible points let a lone game show, since a single point draws no line.
QLineSeries* NewLine(const QString& name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setColor(colour);
    series->setPointsVisible(true);
    return series;
}

// The square marks are drawn at a quit game's accuracy, on top of the accuracy line.
QScatterSeries* NewQuitMarks() {
    auto* marks = new QScatterSeries;
    marks->setName(QStringLiteral("中途退出的挑战"));
    marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marks->setMarkerSize(11);
    marks->setColor(kQuitColour);
    marks->setBorderColor(kQuitColour.darker());
    return marks;
}

QValueAxis* NewValueAxis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat("%d");
    return axis;
}

// One chart holding the series on the game axis and its own value axis on the left.
// Two charts share the window's upper part, so they keep little room around the plot.
QChartView* NewChartView(QWidget* parent, const QList<QXYSeries*>& series, QValueAxis* games,
                         QValueAxis* values) {
    // Both axes are added before any series is attached, because a series can only attach to axes
    // its chart already holds.
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 0));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->addAxis(games, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QXYSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(games);
        one->attachAxis(values);
    }
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// A time that does not parse as ISO is shown as stored.
QString DateText(const HistoryRow& row) {
    const QDateTime when = QDateTime::fromString(row.when, Qt::ISODate);
    return when.isValid() ? when.toString("yyyy-MM-dd HH:mm") : row.when;
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent)
    : QWidget(parent),
      accuracy_(NewLine(QStringLiteral("准确率（%）"), kAccuracyColour)),
      quit_(NewQuitMarks()),
      secondsPerLevel_(NewLine(QStringLiteral("每关用时（秒，只算完成的挑战）"), kSecondsColour)),
      accuracyGames_(NewGameAxis()),
      secondsGames_(NewGameAxis()),
      secondsAxis_(NewValueAxis(QStringLiteral("秒/关"))) {
    setObjectName("HistoryChart");
    QValueAxis* percent = NewValueAxis(QStringLiteral("%"));
    percent->setRange(0, 100);
    percent->setTickCount(6);
    // The accuracy line and the quit marks share the game axis and the 0 to 100 axis, so each mark
    // lands on its game's accuracy point.
    accuracyView_ = NewChartView(this, {accuracy_, quit_}, accuracyGames_, percent);
    secondsView_ = NewChartView(this, {secondsPerLevel_}, secondsGames_, secondsAxis_);
    // The lower chart's game axis names both; the upper one keeps its numbers only.
    accuracyGames_->setTitleVisible(false);
    accuracyView_->setAccessibleName(QStringLiteral("准确率的变化图"));
    secondsView_->setAccessibleName(QStringLiteral("每关用时的变化图"));
    // All three series report hovers to the same handler. The handler reads only the game number
    // from the point, so it does not matter which series fired.
    for (QXYSeries* series : QList<QXYSeries*>{accuracy_, quit_, secondsPerLevel_}) {
        connect(series, &QXYSeries::hovered, this, &HistoryChart::ShowTip);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(accuracyView_);
    layout->addWidget(secondsView_);
    setAccessibleName(QStringLiteral("准确率和每关用时的变化图"));
}

const QChart* HistoryChart::AccuracyChart() const {
    return accuracyView_->chart();
}

const QChart* HistoryChart::SecondsChart() const {
    return secondsView_->chart();
}

// The rows are kept so that PointTip can look a game up later. Game numbers are the row index plus
// 1. A quit game gets an accuracy point and a quit mark but no seconds point. For example,
// finished, quit, finished gives seconds points at games 1 and 3 only.
void HistoryChart::Show(const std::vector<HistoryRow>& rows) {
    rows_ = rows;
    QList<QPointF> accuracy;
    QList<QPointF> quit;
    QList<QPointF> seconds;
    for (size_t i = 0; i < rows.size(); ++i) {
        const HistoryRow& row = rows[i];
        const double game = static_cast<double>(i + 1);
        accuracy.append({game, row.accuracy});
        if (row.finished) {
            seconds.append({game, glossimo::SecondsPerLevel(row)});
        } else {
            quit.append({game, row.accuracy});
        }
    }
    accuracy_->replace(accuracy);
    quit_->replace(quit);
    secondsPerLevel_->replace(seconds);
    const int count = static_cast<int>(rows.size());
    // A few games get points large enough to see on their own; many keep the line readable.
    const qreal pointSize = count > kFewGames ? 4 : 8;
    accuracy_->setMarkerSize(pointSize);
    secondsPerLevel_->setMarkerSize(pointSize);
    // Both game axes are fitted to every row, including quit ones, so the two charts line up even
    // though the seconds line has fewer points.
    FitGameAxis(accuracyGames_, count);
    FitGameAxis(secondsGames_, count);
    FitSecondsAxis();
}

QString HistoryChart::PointTip(int game) const {
    // Returns an empty string for a number outside 1..row count. The tooltip shows no text for an
    // empty string.
    if (game < 1 || game > static_cast<int>(rows_.size())) return {};
    const HistoryRow& row = rows_[game - 1];
    QString tip = QStringLiteral("第 %1 次挑战，%2\n准确率 %3%")
                      .arg(game)
                      .arg(DateText(row))
                      .arg(row.accuracy, 0, 'f', 2);
    if (row.finished) {
        return tip + QStringLiteral("，每关 %1 秒").arg(glossimo::SecondsPerLevel(row), 0, 'f', 1);
    }
    return tip + QStringLiteral("，中途退出（不计每关用时）");
}

// Leaves 10% room above the slowest level, and at least 1 second when no challenge is finished.
// For example, a slowest level of 20 seconds gives a top of 22, which applyNiceNumbers then rounds
// to tidy ticks.
void HistoryChart::FitSecondsAxis() {
    double slowest = 0;
    for (const QPointF& point : secondsPerLevel_->points()) slowest = std::max(slowest, point.y());
    secondsAxis_->setRange(0, std::max(slowest * 1.1, 1.0));
    secondsAxis_->applyNiceNumbers();
}

void HistoryChart::ShowTip(const QPointF& point, bool entered) {
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    // The hovered x is rounded to the nearest whole game number.
    QToolTip::showText(QCursor::pos(), PointTip(qRound(point.x())), this);
}

}  // namespace glossimo
