// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "audio/MediaMusicPlayer.h"

namespace glossimo::test {
namespace {

// Recorded from the null sink's monitor: the shipped tracks at full volume against words
// read aloud by flite at the game's speed, RMS over the sounding parts.
constexpr double kMusicOverSpeechAtFullVolumeDb = 2.6;
constexpr double kSpeechAboveMusicDb = 6.0;

TEST(MusicVolume, KeepsWordsReadAloudSixDecibelsAboveTheMusic) {
    const MediaMusicPlayer player;
    const double volumeDb = 20.0 * std::log10(player.Volume());
    EXPECT_LE(kMusicOverSpeechAtFullVolumeDb + volumeDb, -kSpeechAboveMusicDb);
    EXPECT_GE(volumeDb, -20.0) << "the music stays clearly audible";
}

}  // namespace
}  // namespace glossimo::test
