// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace glossimo {

// The application's style, except that a choose-only combo box opens a plain list under
// itself. The style's own menu-like popup lays itself over the box, shows every item at once
// however many there are, and draws them in the menu's font and colours instead of the box's.
class ListPopupStyle : public QProxyStyle {
    Q_OBJECT

  public:
    ListPopupStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace glossimo
