// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMenu;
class QPoint;
class QWidget;

namespace glossimo {

// The context menu of the main window's own background, not of its controls or the board,
// which have right clicks of their own. Others fill it with their entries and bring them up to
// date on its aboutToShow.
class BackgroundMenu : public QObject {
    Q_OBJECT

  public:
    explicit BackgroundMenu(QWidget* window);

    QMenu* Menu() const { return menu_; }
    // Opens the menu at a point of the window, without waiting for it, when the point shows
    // the background.
    void Popup(const QPoint& at);

  private:
    QWidget* window_;
    QMenu* menu_;
};

}  // namespace glossimo
