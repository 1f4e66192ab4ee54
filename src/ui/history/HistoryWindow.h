#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "records/HistoryRow.h"

class QComboBox;
class QLabel;

namespace glossimo {

class HistoryChart;
class HistoryTable;

// The player's progress over time, from the history file: a chart of accuracy and seconds
// per level, the challenges newest first, and the totals, for one library or for all. With
// no history yet a note says what will appear. The file is read when the window opens.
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

  private:
    void BuildLayout();
    void FillLibraryChoice();
    void ShowLibrary(int choice);

    std::vector<HistoryRow> rows_;  // oldest first
    QComboBox* libraryChoice_;
    QLabel* note_;
    HistoryChart* chart_;
    HistoryTable* table_;
    QLabel* totals_;
};

}  // namespace glossimo
