// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace glossimo {

// A choose-only combo box whose list opens under it with at most `visibleItems` rows, and
// that reports each opening of its list.
class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    DropDownList(int visibleItems, QWidget* parent);

    void showPopup() override;

  signals:
    void dropDownOpened();
};

}  // namespace glossimo
