#pragma once

#include "EventLog.h"
#include "game/ports/Sounds.h"

namespace glossimo::test {

// Logs "sound:<lookup name>"; the hint slot, which has no sound of its own, as "sound:SndHint".
class RecordingSounds : public Sounds {
  public:
    explicit RecordingSounds(EventLog& log) : log_(log) {}

    void Play(SoundSlot slot) override {
        log_.Add("sound:" + std::string(slot == SoundSlot::Hint ? "SndHint" : SoundName(slot)));
    }

  private:
    EventLog& log_;
};

}  // namespace glossimo::test
