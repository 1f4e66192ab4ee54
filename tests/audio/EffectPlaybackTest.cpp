// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <map>

#include "OutputDeviceTest.h"
#include "RowName.h"
#include "audio/QtEffect.h"
#include "audio/SoundBank.h"

namespace glossimo::test {
namespace {

// The bank with its real effects, each kept at hand by file name to see whether it sounds.
// Only the start of a sound is checked: QSoundEffect reports the end late, by a second or two.
class EffectPlaybackTest : public OutputDeviceTest {
  protected:
    // effects.at throws std::out_of_range when the bank never made an effect for that name. Keys
    // are the file-name part of the source URL with its case kept, so "sndButton.wav" and
    // "SndGameOver.wav" must be spelled exactly.
    QtEffect& EffectOf(const char* file) { return *effects.at(file); }
    bool StartsPlaying(const char* file) {
        // Spins the event loop while polling IsPlaying for up to 5000 ms, and gives false if the
        // effect never starts in that time.
        return QTest::qWaitFor([&] { return EffectOf(file).IsPlaying(); }, 5000);
    }

    // Declared before bank so that the map already exists when the bank runs its factory during
    // its own construction. The bank is destroyed first, so the raw pointers here never outlive
    // their effects while the test runs.
    std::map<std::string, QtEffect*> effects;
    SoundBank bank{SoundBank::kEmbeddedFolder, [this](const QUrl& source) {
                       auto effect = std::make_unique<QtEffect>(source);
                       // The bank keeps ownership through the returned unique_ptr; the map holds a
                       // non-owning pointer. A second source with the same file name would
                       // overwrite the earlier entry.
                       effects[source.fileName().toStdString()] = effect.get();
                       return effect;
                   }};
};

struct PlayRow {
    const char* name;
    SoundSlot slot;
    const char* file;
};

class EffectSlotPlaybackTest : public EffectPlaybackTest,
                               public ::testing::WithParamInterface<PlayRow> {};

TEST_P(EffectSlotPlaybackTest, StartsPlaying) {
    bank.Play(GetParam().slot);
    EXPECT_TRUE(StartsPlaying(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, EffectSlotPlaybackTest,
    ::testing::Values(PlayRow{"GameOver", SoundSlot::GameOver, "SndGameOver.wav"},
                      PlayRow{"GameComplete", SoundSlot::GameComplete, "SndGameComplete.wav"},
                      PlayRow{"NewRecord", SoundSlot::NewRecord, "SndNewRecord.wav"},
                      PlayRow{"Match", SoundSlot::Match, "SndMatch.wav"},
                      PlayRow{"DisMatch", SoundSlot::DisMatch, "SndDisMatch.wav"},
                      PlayRow{"Button", SoundSlot::Button, "sndButton.wav"},
                      PlayRow{"Cancel", SoundSlot::Cancel, "sndCancel.wav"},
                      PlayRow{"Hu", SoundSlot::Hu, "sndHu.wav"},
                      PlayRow{"Hint", SoundSlot::Hint, "SndGameComplete.wav"},
                      PlayRow{"Select", SoundSlot::Select, "sndSelect.wav"}),
    RowName());

TEST_F(EffectPlaybackTest, ANewEffectSilencesTheOneSounding) {
    bank.Play(SoundSlot::DisMatch);
    ASSERT_TRUE(StartsPlaying("SndDisMatch.wav"));
    bank.Play(SoundSlot::Select);
    // Checked at once, with no wait: Play(Select) must have stopped the DisMatch effect before it
    // returns.
    EXPECT_FALSE(EffectOf("SndDisMatch.wav").IsPlaying());
    EXPECT_TRUE(StartsPlaying("sndSelect.wav"));
}

}  // namespace
}  // namespace glossimo::test
