// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeMusicPlayer.h"

namespace glossimo::test {
namespace {
// Each track that opens reports this length.
constexpr long long kTrackLength = 1000;
}  // namespace

bool FakeMusicPlayer::Open(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    log_.Add("music:open:" + name);
    // Only the file name is checked against `unplayable`, so the same name in any folder fails.
    const bool opened = unplayable.count(name) == 0;
    // Every open, failed or not, stops playback and rewinds, as loading a new file would.
    playing_ = false;
    position = 0;
    length = opened ? kTrackLength : 0;  // nothing loaded: position and length agree
    return opened;
}

void FakeMusicPlayer::Play() {
    log_.Add("music:play");
    playing_ = true;
}

void FakeMusicPlayer::Pause() {
    log_.Add("music:pause");
    playing_ = false;
}

void FakeMusicPlayer::EndPlay() {
    playing_ = false;
    // Putting position at length is what marks the track as ended; this is not logged.
    position = length;
}

}  // namespace glossimo::test
