// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen/WindowZoom.h"

#include <QWidget>
#include <algorithm>

#include "settings/ZoomSetting.h"
#include "ui/screen/LayoutZoom.h"
#include "ui/screen/ScreenPlacement.h"
#include "ui/screen/Screens.h"

namespace glossimo {

namespace {

double Factor(int percent) {
    // 125 percent gives a factor of 1.25.
    return percent / 100.0;
}

}  // namespace

WindowZoom::WindowZoom(QWidget* window, const Screens& screens, QPoint offset)
    : window_(window),
      screens_(screens),
      offset_(offset),
      baseSize_(window->size()),
      percent_(kZoomSteps.front()) {
    // What the window holds now is its 100%.
    ZoomLayout(window_, Factor(percent_));
}

QSize WindowZoom::OuterSize(int percent) const {
    // Frame thickness is outer minus inner size, zero until the window system draws a frame; an
    // 816x639 frame around 800x600 adds 16x39 at every step.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    return ZoomRect(QRect(QPoint(), baseSize_), Factor(percent)).size() + frame;
}

QRect WindowZoom::ScreenArea() const {
    // A window's pos() is its outer top-left, matching what AreaHolding expects.
    return AreaHolding(window_->pos(), screens_.Areas());
}

bool WindowZoom::Fits(int percent) const {
    const QRect area = ScreenArea();
    // An empty area means no screen is known, and then any size counts as fitting.
    if (area.isEmpty()) return true;
    const QSize outer = OuterSize(percent);
    return outer.width() <= area.width() && outer.height() <= area.height();
}

int WindowZoom::Fitting(int wanted) const {
    if (Fits(wanted)) return wanted;
    // Searches kZoomSteps from its end and takes the first step that fits there.
    const auto largest = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                      [this](int percent) { return Fits(percent); });
    return largest != kZoomSteps.rend() ? *largest : kZoomSteps.front();
}

void WindowZoom::Apply(int percent) {
    // Set before placing, since Place sizes the window by percent_.
    percent_ = percent;
    ZoomLayout(window_, Factor(percent));
    // The current position is kept when the window can stay there, otherwise it moves in only as
    // far as needed.
    Place(window_->pos());
}

void WindowZoom::Place(QPoint stored) {
    window_->move(PlaceOnScreen(stored, OuterSize(percent_), screens_.Areas(), offset_));
}

}  // namespace glossimo
