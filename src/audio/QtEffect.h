// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSoundEffect>
#include <QUrl>

#include "audio/Effect.h"

namespace glossimo {

// An effect played by QSoundEffect from a WAV file or resource.
//
// Without an output device QSoundEffect never reports the end of a sound, so nothing here
// waits for it: the bank simply stops the previous effect before starting the next.
class QtEffect : public Effect {
  public:
    explicit QtEffect(const QUrl& source);

    void Play() override;
    void Stop() override;
    bool IsPlaying() const;

  private:
    QSoundEffect sound_;
};

}  // namespace glossimo
