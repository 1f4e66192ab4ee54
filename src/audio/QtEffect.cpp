// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/QtEffect.h"

namespace glossimo {

QtEffect::QtEffect(const QUrl& source) {
    // The source is set once here; Play and Stop act on that one loaded sound.
    sound_.setSource(source);
}

void QtEffect::Play() {
    sound_.play();
}

void QtEffect::Stop() {
    sound_.stop();
}

bool QtEffect::IsPlaying() const {
    return sound_.isPlaying();
}

}  // namespace glossimo
