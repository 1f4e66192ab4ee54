// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/DropDownList.h"

#include "ui/panels/ListPopupStyle.h"

namespace glossimo {

DropDownList::DropDownList(int visibleItems, QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    auto* style = new ListPopupStyle;
    // Parented to the box, so the style is deleted with it; setStyle does not take ownership of a
    // style.
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(visibleItems);
}

void DropDownList::showPopup() {
    // Emitted before the list opens, so a listener can still change the items it will show.
    emit dropDownOpened();
    QComboBox::showPopup();
}

}  // namespace glossimo
