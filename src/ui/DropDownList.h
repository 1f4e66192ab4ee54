#pragma once

#include <QComboBox>

namespace glossimo {

// A choose-only combo box that reports each opening of its list.
class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    DropDownList(int visibleItems, QWidget* parent);

    void showPopup() override;

  signals:
    void dropDownOpened();
};

}  // namespace glossimo
