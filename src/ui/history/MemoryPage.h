// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "memory/MemoryStore.h"

class QLabel;

namespace glossimo {

class DueDaysChart;
class MemoryBarChart;

// The memory page of the history window: how many cards are new, learning, in review and
// mastered; the share mastered in each library; the cards falling due on each of the next 30
// days; and the retention measured on due reviews against the retention the schedule aims at.
// With an empty memory a note says what will appear and how to fill it.
class MemoryPage : public QWidget {
    Q_OBJECT

  public:
    explicit MemoryPage(QWidget* parent);

    void Show(const MemorySummary& summary);

    const MemoryBarChart* States() const { return states_; }
    const MemoryBarChart* LibraryShares() const { return libraryShares_; }
    const DueDaysChart* DuePerDay() const { return duePerDay_; }
    const MemoryBarChart* Retention() const { return retention_; }
    // The note shown instead of the charts with an empty memory; empty otherwise.
    QString NoteText() const;
    QString RetentionText() const;
    QString MasteredText() const;

  private:
    void ShowStates(const MemorySummary& summary);
    void ShowLibraryShares(const MemorySummary& summary);
    void ShowDuePerDay(const MemorySummary& summary);
    void ShowRetention(const MemorySummary& summary);

    QLabel* note_;
    QWidget* charts_;
    MemoryBarChart* states_;
    MemoryBarChart* libraryShares_;
    DueDaysChart* duePerDay_;
    MemoryBarChart* retention_;
    QLabel* masteredText_;
    QLabel* retentionText_;
};

}  // namespace glossimo
