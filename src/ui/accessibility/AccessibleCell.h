// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace glossimo {

class CellPanel;

// A board cell as assistive technology sees it: a push button that reads the cell's text,
// kind and state (CellReading), focused while the board's keyboard frame is on it, and
// pressed like a left click. Its picture and label are parts of it, not children. Qt's own
// interface for buttons cannot be built on (it is not public), so the cell names its press
// action itself.
class AccessibleCell : public QAccessibleWidget {
  public:
    explicit AccessibleCell(CellPanel* cell);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    CellPanel* cell() const;
};

}  // namespace glossimo
