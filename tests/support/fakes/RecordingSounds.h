// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "EventLog.h"
#include "game/ports/Sounds.h"

namespace glossimo::test {

// Keeps every slot played in `played` and logs it as "sound:<lookup name>"; the hint slot,
// which has no sound of its own, as "sound:SndHint".
class RecordingSounds : public Sounds {
  public:
    explicit RecordingSounds(EventLog& log) : log_(log) {}

    void Play(SoundSlot slot) override {
        played.push_back(slot);
        log_.Add("sound:" + std::string(slot == SoundSlot::Hint ? "SndHint" : SoundName(slot)));
    }

    std::vector<SoundSlot> played;

  private:
    EventLog& log_;
};

}  // namespace glossimo::test
