// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/media/BackgroundMusic.h"

#include "game/texts/Messages.h"

namespace glossimo {

void BackgroundMusic::StartOver() {
    playlist_.Restart();
    PlayNext();
}

void BackgroundMusic::Notified() {
    // Only a play that reached its end has its position equal to its length; a stopped play is
    // ignored.
    if (awaitingEnd_ && player_.Position() == player_.Length()) PlayNext();
}

void BackgroundMusic::Pause() {
    awaitingEnd_ = false;
    player_.Pause();
}

void BackgroundMusic::PlayNext() {
    // This is cleared first, so a notification during an open, or after a failed one, does not
    // skip ahead.
    awaitingEnd_ = false;
    const auto file = playlist_.Next();
    // A pass that found no file leaves the music silent.
    if (!file) return;
    if (!player_.Open(*file)) {
        dialogs_.ErrorBox(Texts().musicFileFailed);
        return;
    }
    player_.Play();
    awaitingEnd_ = true;
}

}  // namespace glossimo
