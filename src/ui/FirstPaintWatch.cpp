// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FirstPaintWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace glossimo {

FirstPaintWatch::FirstPaintWatch(QWidget& window, QObject* parent) : QObject(parent) {
    window.installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Removing the filter at the first paint makes painted fire only once.
        watched->removeEventFilter(this);
        // A zero-delay timer holds the signal until control is back in the event loop, after this
        // paint ends.
        QTimer::singleShot(0, this, &FirstPaintWatch::painted);
    }
    // Returning false lets the paint reach the window as usual.
    return false;
}

}  // namespace glossimo
