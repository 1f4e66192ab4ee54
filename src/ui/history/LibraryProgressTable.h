// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "memory/MemoryStore.h"

class QPushButton;
class QTableWidget;

namespace glossimo {

// Each library's cards on the memory page, learning, in review and mastered, one library a
// row with its name in full; and under them the button that asks to remove the chosen
// library's cards from the memory.
class LibraryProgressTable : public QWidget {
    Q_OBJECT

  public:
    explicit LibraryProgressTable(QWidget* parent);

    void Show(const std::vector<LibraryProgress>& libraries);

    const QTableWidget* Table() const { return table_; }
    QTableWidget* Table() { return table_; }
    QPushButton* RemoveButton() { return remove_; }

  signals:
    // The learner asked to remove the library's cards; nothing is removed yet.
    void RemoveAsked(const QString& library);

  private:
    // The library of the selected row; nothing when none is selected.
    std::optional<QString> ChosenLibrary() const;
    void FollowChoice();

    std::vector<QString> libraries_;  // the rows' libraries
    QTableWidget* table_;
    QPushButton* remove_;
};

}  // namespace glossimo
