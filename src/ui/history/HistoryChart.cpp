#include "ui/history/HistoryChart.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "records/HistoryFigures.h"

namespace glossimo {

namespace {

constexpr qint64 kMsPerHour = 3'600'000;

QDateTime LocalTime(const HistoryRow& row) {
    return QDateTime::fromString(QString::fromStdString(row.when), Qt::ISODate);
}

QLineSeries* AddSeries(QChart* chart, const QString& name, const QColor& colour) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    series->setColor(colour);
    series->setPointsVisible(true);
    chart->addSeries(series);
    return series;
}

QValueAxis* AddValueAxis(QChart* chart, const QString& title, Qt::Alignment side,
                         QLineSeries* series) {
    auto* axis = new QValueAxis(chart);
    axis->setTitleText(title);
    axis->setLabelFormat("%d");
    chart->addAxis(axis, side);
    series->attachAxis(axis);
    return axis;
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent) : QChartView(parent) {
    setObjectName("HistoryChart");
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    accuracy_ = AddSeries(chart, QStringLiteral("准确率（%）"), QColor(0, 0, 255));
    secondsPerLevel_ = AddSeries(chart, QStringLiteral("每关用时（秒）"), QColor(208, 0, 0));
    auto* time = new QDateTimeAxis(chart);
    time->setFormat("yyyy-MM-dd");
    time->setTitleText(QStringLiteral("日期"));
    chart->addAxis(time, Qt::AlignBottom);
    accuracy_->attachAxis(time);
    secondsPerLevel_->attachAxis(time);
    AddValueAxis(chart, QStringLiteral("准确率（%）"), Qt::AlignLeft, accuracy_)->setRange(0, 100);
    AddValueAxis(chart, QStringLiteral("每关用时（秒）"), Qt::AlignRight, secondsPerLevel_);
    setChart(chart);
    setAccessibleName(QStringLiteral("准确率和每关用时的变化图"));
}

void HistoryChart::Show(const std::vector<HistoryRow>& rows) {
    QList<QPointF> accuracy;
    QList<QPointF> seconds;
    for (const HistoryRow& row : rows) {
        const double when = static_cast<double>(LocalTime(row).toMSecsSinceEpoch());
        accuracy.append({when, row.accuracy});
        seconds.append({when, glossimo::SecondsPerLevel(row)});
    }
    accuracy_->replace(accuracy);
    secondsPerLevel_->replace(seconds);
    FitAxes(rows);
}

void HistoryChart::FitAxes(const std::vector<HistoryRow>& rows) {
    if (rows.empty()) return;
    auto* time = static_cast<QDateTimeAxis*>(chart()->axes(Qt::Horizontal).front());
    // One challenge alone, or several within a moment, still get a span to sit in.
    time->setRange(LocalTime(rows.front()).addMSecs(-kMsPerHour),
                   LocalTime(rows.back()).addMSecs(kMsPerHour));
    double slowest = 0;
    for (const HistoryRow& row : rows) slowest = std::max(slowest, glossimo::SecondsPerLevel(row));
    auto* secondsAxis = static_cast<QValueAxis*>(secondsPerLevel_->attachedAxes().back());
    secondsAxis->setRange(0, std::max(slowest * 1.1, 1.0));
    secondsAxis->applyNiceNumbers();
}

}  // namespace glossimo
