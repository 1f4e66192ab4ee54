// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "memory/MemoryStore.h"

class QLabel;

namespace glossimo {

class DueDaysChart;
class DueTodayTable;
class LibraryProgressTable;
class MemoryBarChart;

// The memory page of the history window: how many cards are learning, in review and mastered;
// the cards falling due on each of the next 30 days; the retention measured on due reviews
// against the retention the schedule aims at; each library's cards by state, with the action
// that asks to remove a library's cards from the memory; and the cards due today. With an
// empty memory a note says what will appear and how to fill it.
class MemoryPage : public QWidget {
    Q_OBJECT

  public:
    explicit MemoryPage(QWidget* parent);

    void Show(const MemorySummary& summary);

    const MemoryBarChart* States() const { return states_; }
    const DueDaysChart* DuePerDay() const { return duePerDay_; }
    const MemoryBarChart* Retention() const { return retention_; }
    LibraryProgressTable* Libraries() const { return libraries_; }
    const DueTodayTable* DueToday() const { return dueToday_; }
    // The note shown instead of the charts with an empty memory; empty otherwise.
    QString NoteText() const;
    QString RetentionText() const;
    // What learning, in review and mastered mean.
    QString StatesText() const;
    // Above today's cards, as the message area says it at start: "今日待复习 13 个".
    QString DueTodayTitle() const;

  signals:
    // The learner asked to remove the library's cards from the memory; nothing is removed yet.
    void RemoveLibraryAsked(const QString& library);

  private:
    QWidget* NewTablesRow();
    void ShowStates(const MemorySummary& summary);
    void ShowDueToday(const MemorySummary& summary);
    void ShowRetention(const MemorySummary& summary);

    QLabel* note_;
    QWidget* charts_;
    MemoryBarChart* states_;
    DueDaysChart* duePerDay_;
    MemoryBarChart* retention_;
    QLabel* statesText_;
    QLabel* retentionText_;
    LibraryProgressTable* libraries_;
    QLabel* dueTodayTitle_;
    DueTodayTable* dueToday_;
};

}  // namespace glossimo
