#include "ui/accessibility/AccessibleCell.h"

#include "ui/board/CellPanel.h"
#include "ui/board/CellReading.h"

namespace glossimo {

AccessibleCell::AccessibleCell(CellPanel* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

CellPanel* AccessibleCell::Cell() const {
    return static_cast<CellPanel*>(widget());
}

QString AccessibleCell::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) return CellReading(Cell()->shownCell());
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleCell::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const BoardCell& shown = Cell()->shownCell();
    state.focusable = true;
    state.focused = Cell()->hasKeyboardFrame();
    state.selectable = true;
    state.selected = shown.visible && shown.colour == kSelectionColour;
    return state;
}

QStringList AccessibleCell::actionNames() const {
    return {pressAction()};
}

void AccessibleCell::doAction(const QString& action) {
    if (action == pressAction()) Cell()->click();
}

}  // namespace glossimo
