/*
 * Presents a button to accessibility with its caption as the name unless an accessible name is
 * set. Its press action comes first, ahead of the widget's own actions. Pressing calls the
 * button's click(), and any other action goes to QAccessibleWidget.
 */
#include "ui/accessibility/AccessiblePanelButton.h"

#include "ui/panels/PanelButton.h"

namespace glossimo {

AccessiblePanelButton::AccessiblePanelButton(PanelButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

PanelButton* AccessiblePanelButton::Button() const {
    return static_cast<PanelButton*>(widget());
}

QString AccessiblePanelButton::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Button()->text();
    }
    return QAccessibleWidget::text(kind);
}

QStringList AccessiblePanelButton::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessiblePanelButton::doAction(const QString& action) {
    if (action == pressAction()) {
        Button()->click();
    } else {
        QAccessibleWidget::doAction(action);
    }
}

}  // namespace glossimo
