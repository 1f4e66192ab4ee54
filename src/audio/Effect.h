// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace glossimo {

// One loaded sound effect of the bank. Play starts it from the beginning and returns at once.
class Effect {
  public:
    virtual ~Effect() = default;

    virtual void Play() = 0;
    // Silences the effect; nothing when it is not sounding.
    virtual void Stop() = 0;
};

}  // namespace glossimo
