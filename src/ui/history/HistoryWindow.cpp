// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/HistoryWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "records/HistoryFigures.h"
#include "records/HistoryFile.h"
#include "ui/history/HistoryChart.h"
#include "ui/history/HistoryTable.h"
#include "ui/history/MemoryPage.h"

namespace glossimo {

namespace {

constexpr QSize kWindowSize{820, 720};
// Of the screen's available area, what the window may take, leaving the rest for its frame.
constexpr double kScreenShare = 0.9;
// This entry is always index 0. ShowLibrary turns it into an empty library name, which stands for
// every library.
const QString kAllLibraries = QStringLiteral("全部词库");
const QString kNoHistory = QStringLiteral(
    "还没有进度记录。每完成一次挑战，或消去至少一对后退出挑战，这里就会多一行记录，"
    "并画出准确率和每关用时的变化。");

}  // namespace

// The history file is read only here. A window opened earlier does not see challenges played after
// it opened.
HistoryWindow::HistoryWindow(const std::filesystem::path& historyFile, QWidget* parent)
    : QWidget(parent, Qt::Window),
      rows_(OldestFirst(ReadHistory(historyFile).rows,
                        QDateTime::currentDateTime().toString(Qt::ISODate))),
      libraryChoice_(new QComboBox(this)),
      note_(new QLabel(this)),
      chart_(new HistoryChart(this)),
      table_(new HistoryTable(this)),
      totals_(new QLabel(this)),
      pages_(new QTabWidget(this)),
      memory_(new MemoryPage(this)) {
    setObjectName("FormHistory");
    // The window deletes itself when closed, so the opener must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("进度记录"));
    resize(kWindowSize);
    BuildLayout();
    FillLibraryChoice();
    // The connection is made after the list is filled, so filling it calls nothing, and the first
    // display is made by the explicit call at the end.
    connect(libraryChoice_, &QComboBox::currentIndexChanged, this, &HistoryWindow::ShowLibrary);
    connect(memory_, &MemoryPage::RemoveLibraryAsked, this, &HistoryWindow::RemoveLibraryAsked);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    ShowLibrary(0);
}

QString HistoryWindow::TotalsText() const {
    return totals_->text();
}

QString HistoryWindow::NoteText() const {
    // isVisibleTo checks visibility relative to this window, so the note's state can be read
    // before the window is shown.
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

// Rounds to whole seconds first. For example, 3725.4 becomes 3725, which reads as 1 hour, 2
// minutes and 5 seconds.
QString HistoryWindow::TotalsLine(int challenges, long long pairs, double seconds) {
    const long long whole = std::llround(seconds);
    const QString time =
        QStringLiteral("%1小时%2分%3秒").arg(whole / 3600).arg(whole / 60 % 60).arg(whole % 60);
    return QStringLiteral("共 %1 次挑战，消去 %2 对，用时 %3").arg(challenges).arg(pairs).arg(time);
}

void HistoryWindow::ShowMemory(const MemorySummary& summary) {
    memory_->Show(summary);
}

void HistoryWindow::FitInto(const QRect& area) {
    if (area.isEmpty()) return;
    // For example, an 800×600 area scaled by 0.9 gives 720×540, and boundedTo the 820×720 default
    // keeps 720×540. A large screen keeps the default size.
    resize(kWindowSize.boundedTo(area.size() * kScreenShare));
    move(area.center() - rect().center());
}

void HistoryWindow::BuildLayout() {
    pages_->addTab(NewProgressPage(), QStringLiteral("挑战进度"));
    pages_->addTab(memory_, QStringLiteral("记忆"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
}

QWidget* HistoryWindow::NewProgressPage() {
    auto* page = new QWidget(this);
    auto* choiceLabel = new QLabel(QStringLiteral("词库："), page);
    choiceLabel->setBuddy(libraryChoice_);
    libraryChoice_->setAccessibleName(QStringLiteral("显示哪个词库的记录"));
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(libraryChoice_, 1);
    note_->setObjectName("HistoryNote");
    note_->setWordWrap(true);
    note_->setText(kNoHistory);
    totals_->setObjectName("HistoryTotals");
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choiceRow);
    layout->addWidget(note_);
    layout->addWidget(chart_, 2);
    layout->addWidget(table_, 1);
    layout->addWidget(totals_);
    return page;
}

void HistoryWindow::FillLibraryChoice() {
    libraryChoice_->addItem(kAllLibraries);
    libraryChoice_->addItems(LibrariesPlayed(rows_));
}

void HistoryWindow::ShowLibrary(int choice) {
    // An index of 0, or -1 when nothing is chosen, means all libraries.
    const QString library = choice <= 0 ? QString() : libraryChoice_->itemText(choice);
    const std::vector<HistoryRow> shown = RowsOf(rows_, library);
    // Whether the note shows depends on the whole history, not on the chosen library. A library is
    // listed only if it has rows, so a filtered view is never empty while the history has rows.
    const bool empty = rows_.empty();
    note_->setVisible(empty);
    libraryChoice_->setEnabled(!empty);
    chart_->setVisible(!empty);
    table_->setVisible(!empty);
    chart_->Show(shown);
    table_->Show(shown);
    const HistoryTotals totals = Total(shown);
    totals_->setText(TotalsLine(totals.challenges, totals.pairsMatched, totals.seconds));
}

}  // namespace glossimo
