// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

#include "game/ports/MusicPlayer.h"

namespace glossimo::test {

// Opens every file and never plays to an end by itself.
class IdleMusic : public MusicPlayer {
  public:
    bool Open(const std::filesystem::path& file) override;
    void Play() override { playing_ = true; }
    void Pause() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    long long Position() const override { return 0; }
    long long Length() const override { return 1; }
    std::vector<std::filesystem::path> opened;

  private:
    bool playing_ = false;
};

}  // namespace glossimo::test
