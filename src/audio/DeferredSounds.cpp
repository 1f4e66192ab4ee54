// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/DeferredSounds.h"

#include <utility>

namespace glossimo {

DeferredSounds::DeferredSounds(Factory makeSounds) : makeSounds_(std::move(makeSounds)) {}

void DeferredSounds::MakeReady() {
    if (sounds_ != nullptr) return;
    // Built once; the null check above keeps repeat calls from rebuilding the effects.
    sounds_ = makeSounds_();
    // std::exchange clears the waiting slot before playing it, so it is heard once.
    if (const std::optional<SoundSlot> slot = std::exchange(waiting_, std::nullopt)) {
        sounds_->Play(*slot);
    }
}

void DeferredSounds::Play(SoundSlot slot) {
    if (sounds_ == nullptr) {
        waiting_ = slot;
        return;
    }
    sounds_->Play(slot);
}

}  // namespace glossimo
