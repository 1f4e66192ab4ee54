// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingEffect.h"
#include "audio/DeferredSounds.h"
#include "audio/SoundBank.h"

namespace glossimo::test {
namespace {

using Log = std::vector<std::string>;

// The effects over the test folder, their loading and playing written to one log.
class DeferredSoundsTest : public ::testing::Test {
  protected:
    DeferredSounds sounds{[this] {
        return std::make_unique<SoundBank>(":/test-sounds/no-hu", [this](const QUrl& source) {
            return std::make_unique<RecordingEffect>(source, log);
        });
    }};
    Log log;

    Log Played() const {
        Log played;
        for (const std::string& entry : log) {
            if (entry.rfind("load:", 0) != 0) played.push_back(entry);
        }
        return played;
    }
};

TEST_F(DeferredSoundsTest, NothingLoadsBeforeTheEffectsAreMadeReady) {
    sounds.Play(SoundSlot::Button);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sounds.IsReady());
}

// Each effect cuts off the one before: of those that waited, the last is what would sound.
TEST_F(DeferredSoundsTest, TheLastEffectAskedForWhileWaitingPlaysWhenReady) {
    sounds.Play(SoundSlot::Select);
    sounds.Play(SoundSlot::Button);
    sounds.MakeReady();
    EXPECT_EQ(Played(), Log{"play:sndButton.wav"});
}

TEST_F(DeferredSoundsTest, OnceReadyEffectsPlayAtOnceAndAreMadeOnlyOnce) {
    sounds.MakeReady();
    EXPECT_TRUE(sounds.IsReady());
    EXPECT_TRUE(Played().empty());
    const std::size_t loads = log.size();
    sounds.MakeReady();
    EXPECT_EQ(log.size(), loads);
    sounds.Play(SoundSlot::Match);
    EXPECT_EQ(Played(), Log{"play:SndMatch.wav"});
}

}  // namespace
}  // namespace glossimo::test
