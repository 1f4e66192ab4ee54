// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/LibraryProgressTable.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/memory/MemoryTexts.h"
#include "ui/history/MemoryTableLook.h"

namespace glossimo {

namespace {

// Column 0 holds the library name. The counts start at this column, which is passed to
// FillMemoryRow.
constexpr int kFirstCountColumn = 1;

}  // namespace

LibraryProgressTable::LibraryProgressTable(QWidget* parent)
    : QWidget(parent), table_(new QTableWidget(this)), remove_(new QPushButton(this)) {
    auto* title = new QLabel(QStringLiteral("各词库的词"), this);
    title->setBuddy(table_);
    table_->setObjectName("MemoryLibraries");
    table_->setAccessibleName(QStringLiteral("各词库学习中、复习中和已掌握的词数"));
    SetUpMemoryTable(table_, {QStringLiteral("词库"), QStringLiteral("学习中"),
                              QStringLiteral("复习中"), QStringLiteral("已掌握")});
    remove_->setObjectName("MemoryRemoveLibrary");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(table_, 1);
    layout->addWidget(remove_);
    // The remove button follows the selection, so it is enabled only while a library row is
    // chosen.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &LibraryProgressTable::FollowChoice);
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Emits nothing when no row is chosen.
        if (const std::optional<QString> library = ChosenLibrary()) emit RemoveAsked(*library);
    });
    // Sets the button's starting state before any data arrives: disabled, with the text that names
    // no library.
    FollowChoice();
}

void LibraryProgressTable::Show(const std::vector<LibraryProgress>& libraries) {
    // Clearing the selection first keeps a row index from pointing at a different library once the
    // rows change.
    table_->clearSelection();
    libraries_.clear();
    table_->setRowCount(static_cast<int>(libraries.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const LibraryProgress& library = libraries[row];
        // libraries_ runs in step with the rows, so ChosenLibrary can map a row back to its
        // library's name.
        libraries_.push_back(library.library);
        FillMemoryRow(table_, row,
                      {library.library, QString::number(library.learning),
                       QString::number(library.reviewing), QString::number(library.mastered)},
                      kFirstCountColumn);
    }
    // After a refill nothing is selected, so the button goes back to disabled.
    FollowChoice();
}

std::optional<QString> LibraryProgressTable::ChosenLibrary() const {
    const QList<QTableWidgetItem*> chosen = table_->selectedItems();
    if (chosen.isEmpty()) return std::nullopt;
    // Rows are selected whole, so the first selected cell gives the row.
    const auto row = static_cast<std::size_t>(chosen.front()->row());
    // A row past the end of libraries_ is treated as no choice.
    if (row >= libraries_.size()) return std::nullopt;
    return libraries_[row];
}

void LibraryProgressTable::FollowChoice() {
    const std::optional<QString> library = ChosenLibrary();
    remove_->setEnabled(library.has_value());
    remove_->setText(library ? RemoveLibraryText(*library) : RemoveChosenLibraryText());
}

}  // namespace glossimo
