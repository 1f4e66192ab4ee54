// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/BackgroundMenu.h"

#include <QMenu>
#include <QWidget>

namespace glossimo {

BackgroundMenu::BackgroundMenu(QWidget* window)
    : QObject(window), window_(window), menu_(new QMenu(window)) {
    menu_->setObjectName("BackgroundMenu");
    menu_->setToolTipsVisible(true);
    // With a custom policy the window emits customContextMenuRequested with a point in its own
    // coordinates, and shows no default menu.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this, &BackgroundMenu::Popup);
}

void BackgroundMenu::Popup(const QPoint& at) {
    // Any child widget under the point means a control or the board was clicked, so nothing opens;
    // only bare background reaches the menu.
    if (window_->childAt(at)) return;
    // popup returns at once, unlike exec, which would block until the menu closed.
    menu_->popup(window_->mapToGlobal(at));
}

}  // namespace glossimo
