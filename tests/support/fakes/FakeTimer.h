// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventLog.h"
#include "game/ports/Timer.h"

namespace glossimo::test {

// Logs "timer:start" and "timer:stop"; the test delivers the tick.
class FakeTimer : public Timer {
  public:
    explicit FakeTimer(EventLog& log) : log_(log) {}

    void Start() override {
        active_ = true;
        log_.Add("timer:start");
    }
    void Stop() override {
        active_ = false;
        log_.Add("timer:stop");
    }
    bool IsActive() const override { return active_; }

  private:
    EventLog& log_;
    bool active_ = false;
};

}  // namespace glossimo::test
