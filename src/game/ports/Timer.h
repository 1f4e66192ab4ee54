// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace glossimo {

// A one-shot-per-use window timer; its tick is delivered to the rules by the window.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace glossimo
