// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowTimer.h"

namespace glossimo {

// The name becomes the object's name, and each timeout of the owned QTimer is passed on as
// ticked().
WindowTimer::WindowTimer(const QString& name, int intervalMs, QObject* parent) : QObject(parent) {
    setObjectName(name);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &WindowTimer::ticked);
}

}  // namespace glossimo
