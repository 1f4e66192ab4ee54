// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/AccessibleWidgets.h"

#include <QAccessible>

#include "ui/accessibility/AccessibleCell.h"
#include "ui/board/CellPanel.h"

namespace glossimo {

namespace {

// Qt asks this factory for each object. Returning null for anything but a CellPanel leaves Qt to
// present that object itself.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* cell = qobject_cast<CellPanel*>(object)) return new AccessibleCell(cell);
    return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() {
    // The static's initializer runs once, even when first calls overlap, so installFactory is
    // called only once.
    static const bool installed = [] {
        QAccessible::installFactory(&InterfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace glossimo
