// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/AccessibleCell.h"

#include "ui/board/CellPanel.h"
#include "ui/board/CellReading.h"

namespace glossimo {

AccessibleCell::AccessibleCell(CellPanel* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

CellPanel* AccessibleCell::cell() const {
    // The constructor takes only a CellPanel, so the widget is always one.
    return static_cast<CellPanel*>(widget());
}

QString AccessibleCell::text(QAccessible::Text kind) const {
    // The name is built from the cell's shown state, so it follows what the board displays. Other
    // texts come from the widget.
    if (kind == QAccessible::Name) return CellReading(cell()->shownCell());
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleCell::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const BoardCell& shown = cell()->shownCell();
    // Focus follows the board's keyboard frame rather than widget focus.
    state.focusable = true;
    state.focused = cell()->hasKeyboardFrame();
    state.selectable = true;
    // A cell counts as selected only while it is visible and drawn in the selection colour.
    state.selected = shown.visible && shown.colour == kSelectionColour;
    return state;
}

QStringList AccessibleCell::actionNames() const {
    return {pressAction()};
}

void AccessibleCell::doAction(const QString& action) {
    // Any other action name is ignored.
    if (action == pressAction()) cell()->click();
}

}  // namespace glossimo
