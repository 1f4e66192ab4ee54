// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace glossimo {

class Game;
class WindowZoom;

// The 放大 steps in the window's background menu, and Ctrl+= / Ctrl+- (Ctrl++ too) for a step
// up or down. The window is drawn at the chosen step at once, and the game stores the choice.
// Only the steps at which the window fits its screen can be chosen: the others are greyed in
// the menu, their tooltips saying why, and the keys stop before them.
class ZoomMenu : public QObject {
    Q_OBJECT

  public:
    ZoomMenu(QMenu* menu, QWidget* window, Game& game, WindowZoom& zoom);

  private:
    void Choose(int percent);
    // Checks the step the window is drawn at and offers the steps that fit.
    void ShowSteps();

    Game& game_;
    WindowZoom& zoom_;
    QList<QAction*> steps_;
};

}  // namespace glossimo
