// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace glossimo {

// The media player behind the background music. When a play ends or is cut short, the
// window calls Game::MusicNotified().
class MusicPlayer {
  public:
    virtual ~MusicPlayer() = default;

    // Closes the file open before, then opens this one; false when it cannot be opened.
    virtual bool Open(const std::filesystem::path& file) = 0;
    // Plays from the current position without waiting.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    // In the player's own unit; equal when a play has run to its end.
    virtual long long Position() const = 0;
    virtual long long Length() const = 0;
};

}  // namespace glossimo
