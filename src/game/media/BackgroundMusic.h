// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "game/media/MusicPlaylist.h"
#include "game/ports/Dialogs.h"
#include "game/ports/MusicPlayer.h"

namespace glossimo {

// The music folder played file after file, without end, while the music option is on.
class BackgroundMusic {
  public:
    BackgroundMusic(MusicPlayer& player, Dialogs& dialogs, std::filesystem::path folder)
        : player_(player), dialogs_(dialogs), playlist_(std::move(folder)) {}

    // Plays the folder from its first file.
    void StartOver();
    // A play ended or was cut short: the next file follows only a play that ran to its end.
    void Notified();
    bool IsPlaying() const { return player_.IsPlaying(); }
    void Pause();

  private:
    void PlayNext();

    MusicPlayer& player_;
    Dialogs& dialogs_;
    MusicPlaylist playlist_;
    // A notification counts only while a file is meant to be playing: not after a pause, a
    // file that failed, or a pass that found nothing.
    bool awaitingEnd_ = false;
};

}  // namespace glossimo
