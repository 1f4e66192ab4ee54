// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/ListPopupStyle.h"

#include <QApplication>

namespace glossimo {

// Built from the application style's name: a proxy without a base would wrap the platform's
// default style, whatever style the application runs with.
ListPopupStyle::ListPopupStyle() : QProxyStyle(QApplication::style()->name()) {}

int ListPopupStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace glossimo
