// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

#include "EventLog.h"
#include "game/ports/MusicPlayer.h"

namespace glossimo::test {

// Logs "music:open:<file name>", "music:play", "music:pause". Files named in `unplayable`
// fail to open. EndPlay() runs the current file to its end.
class FakeMusicPlayer : public MusicPlayer {
  public:
    explicit FakeMusicPlayer(EventLog& log) : log_(log) {}

    bool Open(const std::filesystem::path& file) override;
    void Play() override;
    void Pause() override;
    bool IsPlaying() const override { return playing_; }
    long long Position() const override { return position; }
    long long Length() const override { return length; }

    void EndPlay();

    std::set<std::string> unplayable;
    long long position = 0;
    long long length = 0;

  private:
    EventLog& log_;
    bool playing_ = false;
};

}  // namespace glossimo::test
