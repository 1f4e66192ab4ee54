// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include "game/ports/Timer.h"

namespace glossimo {

// A window timer for the rules: it ticks every `interval` ms while active, until stopped.
class WindowTimer : public QObject, public Timer {
    Q_OBJECT

  public:
    WindowTimer(const QString& name, int intervalMs, QObject* parent = nullptr);

    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

  signals:
    void ticked();

  private:
    QTimer timer_;
};

}  // namespace glossimo
