// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "memory/MemoryStore.h"
#include "records/HistoryRow.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace glossimo {

class HistoryChart;
class HistoryTable;
class MemoryPage;

// The player's progress, on two pages. The first is the progress over time, from the history
// file: a chart of accuracy and seconds per level, the challenges newest first, and the totals,
// for one library or for all. With no history yet a note says what will appear. The file is
// read when the window opens. The second is the memory of every card, from the summary the
// opener passes to ShowMemory.
class HistoryWindow : public QWidget {
    Q_OBJECT

  public:
    HistoryWindow(const std::filesystem::path& historyFile, QWidget* parent);

    const QComboBox* LibraryChoice() const { return libraryChoice_; }
    const HistoryChart* Chart() const { return chart_; }
    const HistoryTable* Table() const { return table_; }
    QString TotalsText() const;
    QString NoteText() const;

    // The totals line for these figures, as the window shows it.
    static QString TotalsLine(int challenges, long long pairs, double seconds);

    void ShowMemory(const MemorySummary& summary);
    // Sizes the window to fit the screen's available area `area` (screen pixels), leaving room
    // for the frame the window system adds, and centres it there. The player may resize it.
    void FitInto(const QRect& area);
    const QTabWidget* Pages() const { return pages_; }
    const MemoryPage* Memory() const { return memory_; }

  signals:
    // The memory page's action: the learner asked to remove the library's cards from the
    // memory. The opener asks and removes, then shows the memory again.
    void RemoveLibraryAsked(const QString& library);

  private:
    void BuildLayout();
    QWidget* NewProgressPage();
    void FillLibraryChoice();
    void ShowLibrary(int choice);

    std::vector<HistoryRow> rows_;  // oldest first
    QComboBox* libraryChoice_;
    QLabel* note_;
    HistoryChart* chart_;
    HistoryTable* table_;
    QLabel* totals_;
    QTabWidget* pages_;
    MemoryPage* memory_;
};

}  // namespace glossimo
