// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/ports/Sounds.h"

namespace glossimo {

// The sound effects, made only when MakeReady is called (once the window has shown its first
// frame), so that loading the audio stack does not hold the window back. An effect asked for
// before then waits and plays as soon as the effects are ready. A new effect cuts off the one
// sounding, so of several that wait only the last would be heard at all: only it is kept.
class DeferredSounds : public Sounds {
  public:
    using Factory = std::function<std::unique_ptr<Sounds>()>;

    explicit DeferredSounds(Factory makeSounds);

    // Makes the effects, and plays the one waiting; later calls do nothing.
    void MakeReady();
    bool IsReady() const { return sounds_ != nullptr; }

    void Play(SoundSlot slot) override;

  private:
    Factory makeSounds_;
    std::unique_ptr<Sounds> sounds_;
    std::optional<SoundSlot> waiting_;
};

}  // namespace glossimo
