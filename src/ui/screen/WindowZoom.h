// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace glossimo {

class Screens;

// The zoom of the main window: which steps fit the screen it is on, drawing it at one of them
// at once (see ZoomLayout) and keeping it wholly on that screen. Sizes and places are outer
// ones, frame included, in screen pixels; the frame counts once the window system has drawn
// one.
class WindowZoom {
  public:
    // `window` as built at 100%; it goes to `offset` from the primary screen's top-left when
    // its own place is on no screen.
    WindowZoom(QWidget* window, const Screens& screens, QPoint offset);

    int Percent() const { return percent_; }
    QSize OuterSize(int percent) const;
    // The available area of the screen the window is on; null when no screen is known.
    QRect ScreenArea() const;
    // The window at `percent` fits the screen it is on (any size fits when none is known).
    bool Fits(int percent) const;
    // `wanted` when it fits, else the largest step that fits; the smallest step when none does.
    int Fitting(int wanted) const;

    // Draws the window at `percent` (a step), keeping everything it shows, and moves it in
    // until it lies wholly on its screen.
    void Apply(int percent);
    // Moves the window to `stored`, or as near to it as it lies wholly on a screen.
    void Place(QPoint stored);

  private:
    QWidget* window_;
    const Screens& screens_;
    QPoint offset_;
    QSize baseSize_;
    int percent_;
};

}  // namespace glossimo
