#pragma once

#include <QObject>

class QMenu;
class QPoint;
class QWidget;

namespace glossimo {

class Game;

// The 放大 choice of the main window: a context menu on the window's own background (not on
// its controls or the board, which have right clicks of their own), and Ctrl+= / Ctrl+- (Ctrl++
// too) for a step up or down. The game stores the choice, which applies from the next start.
class ZoomMenu : public QObject {
    Q_OBJECT

  public:
    ZoomMenu(QWidget* window, Game& game);

    // Opens the menu at a point of the window, without waiting for it, when the point shows
    // the background.
    void Popup(const QPoint& at);
    const QMenu* Menu() const { return menu_; }

  private:
    void Choose(int percent);
    void ShowChecked();

    QWidget* window_;
    Game& game_;
    QMenu* menu_;
};

}  // namespace glossimo
