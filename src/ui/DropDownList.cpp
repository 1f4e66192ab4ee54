/*
 * A non-editable combo box that emits dropDownOpened just before it shows its list.
 */
#include "ui/DropDownList.h"

namespace glossimo {

DropDownList::DropDownList(int visibleItems, QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(visibleItems);
}

void DropDownList::showPopup() {
    emit dropDownOpened();
    QComboBox::showPopup();
}

}  // namespace glossimo
