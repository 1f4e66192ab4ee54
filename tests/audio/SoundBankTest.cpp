// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingEffect.h"
#include "RowName.h"
#include "audio/SoundBank.h"

namespace glossimo::test {
namespace {

using Log = std::vector<std::string>;

// Checks how a SoundBank loads effects from a resource folder and which effect each SoundSlot
// plays, by giving the bank a factory that builds RecordingEffects writing into one shared log.
// MakeBank moves the load entries into `loads` and clears `log`, so each test sees load order
// apart from what playing does. The tests use two test folders, one without sndHu.wav and one
// without the completion sound, plus the embedded folder and a folder that does not exist. The
// parameterised suite plays one slot per row, and the other tests play slots in sequence to show
// how a new effect stops the one already sounding.
class SoundBankTest : public ::testing::Test {
  protected:
    // A bank over one of the test folders, its effects writing to `log`; the loading is
    // left out of the log.
    std::unique_ptr<SoundBank> MakeBank(const QString& folder) {
        // The tests find every load entry in `log` right after this call, so effects are built
        // while the bank is constructed. Each effect holds a reference to the fixture's `log`,
        // which outlives the bank made in a test body.
        auto bank = std::make_unique<SoundBank>(folder, [this](const QUrl& source) {
            return std::make_unique<RecordingEffect>(source, log);
        });
        // Copying and then clearing leaves `log` with only play and stop entries, which is what
        // the play tests compare against.
        loads = log;
        log.clear();
        return bank;
    }

    // The first folder holds every effect but sndHu.wav, as the load test shows. The rows show the
    // second gives Hint nothing to play but does hold sndHu.wav.
    static constexpr const char* kWithoutHu = ":/test-sounds/no-hu";
    static constexpr const char* kWithoutComplete = ":/test-sounds/no-complete";

    Log log;
    Log loads;
};

// Eight loads in slot order: Hint reuses SndGameComplete.wav instead of loading a file of its own,
// and Hu has no file in this folder.
TEST_F(SoundBankTest, LoadsEveryResourceOnceInSlotOrder) {
    auto bank = MakeBank(kWithoutHu);
    EXPECT_EQ(loads, (Log{"load:SndGameOver.wav", "load:SndGameComplete.wav",
                          "load:SndNewRecord.wav", "load:SndMatch.wav", "load:SndDisMatch.wav",
                          "load:sndButton.wav", "load:sndCancel.wav", "load:sndSelect.wav"}));
}

// Nine loads here, because the embedded folder holds sndHu.wav while Hint still borrows the
// completion sound.
TEST_F(SoundBankTest, LoadsTheNineEffectsCompiledIntoTheProgram) {
    auto bank = MakeBank(SoundBank::kEmbeddedFolder);
    EXPECT_EQ(loads,
              (Log{"load:SndGameOver.wav", "load:SndGameComplete.wav", "load:SndNewRecord.wav",
                   "load:SndMatch.wav", "load:SndDisMatch.wav", "load:sndButton.wav",
                   "load:sndCancel.wav", "load:sndHu.wav", "load:sndSelect.wav"}));
}

// `name` is turned into the test's name by RowName, and `folder` picks which test folder the bank
// loads.
struct SlotRow {
    const char* name;
    const char* folder;
    SoundSlot slot;
    Log played;  // what playing the slot alone does
};

class SoundBankSlotTest : public SoundBankTest, public ::testing::WithParamInterface<SlotRow> {};

// Load entries were moved out by MakeBank, so an empty `played` means the slot made no sound at
// all.
TEST_P(SoundBankSlotTest, PlaysTheEffectOfItsName) {
    auto bank = MakeBank(GetParam().folder);
    bank->Play(GetParam().slot);
    EXPECT_EQ(log, GetParam().played);
}

// The last three rows show that a slot is silent when its file is absent, and that Hint is silent
// too when the completion sound it shares is missing.
INSTANTIATE_TEST_SUITE_P(
    Slots, SoundBankSlotTest,
    ::testing::Values(
        SlotRow{"GameOver", ":/test-sounds/no-hu", SoundSlot::GameOver, {"play:SndGameOver.wav"}},
        SlotRow{"GameComplete",
                ":/test-sounds/no-hu",
                SoundSlot::GameComplete,
                {"play:SndGameComplete.wav"}},
        SlotRow{
            "NewRecord", ":/test-sounds/no-hu", SoundSlot::NewRecord, {"play:SndNewRecord.wav"}},
        SlotRow{"Match", ":/test-sounds/no-hu", SoundSlot::Match, {"play:SndMatch.wav"}},
        SlotRow{"DisMatch", ":/test-sounds/no-hu", SoundSlot::DisMatch, {"play:SndDisMatch.wav"}},
        SlotRow{"Button", ":/test-sounds/no-hu", SoundSlot::Button, {"play:sndButton.wav"}},
        SlotRow{"Cancel", ":/test-sounds/no-hu", SoundSlot::Cancel, {"play:sndCancel.wav"}},
        SlotRow{"HintSharesTheCompletionSound",
                ":/test-sounds/no-hu",
                SoundSlot::Hint,
                {"play:SndGameComplete.wav"}},
        SlotRow{"Select", ":/test-sounds/no-hu", SoundSlot::Select, {"play:sndSelect.wav"}},
        SlotRow{"MissingResourceIsSilent", ":/test-sounds/no-hu", SoundSlot::Hu, {}},
        SlotRow{"HintIsSilentWithoutTheCompletionSound",
                ":/test-sounds/no-complete",
                SoundSlot::Hint,
                {}},
        SlotRow{"HuFromTheOtherFolder",
                ":/test-sounds/no-complete",
                SoundSlot::Hu,
                {"play:sndHu.wav"}}),
    RowName());

// The current effect is stopped before the next one starts, so the stop of Match falls between the
// two plays.
TEST_F(SoundBankTest, ANewEffectCutsOffTheOneSounding) {
    auto bank = MakeBank(kWithoutHu);
    bank->Play(SoundSlot::Match);
    bank->Play(SoundSlot::GameComplete);
    EXPECT_EQ(log, (Log{"play:SndMatch.wav", "stop:SndMatch.wav", "play:SndGameComplete.wav"}));
}

// Hint plays the same loaded effect as GameComplete, so that effect is stopped and played again
// from the start rather than left running.
TEST_F(SoundBankTest, TheSameEffectAgainStartsOver) {
    auto bank = MakeBank(kWithoutHu);
    bank->Play(SoundSlot::GameComplete);
    bank->Play(SoundSlot::Hint);
    EXPECT_EQ(log, (Log{"play:SndGameComplete.wav", "stop:SndGameComplete.wav",
                        "play:SndGameComplete.wav"}));
}

// Hu has no file here, so playing it logs nothing and leaves Select sounding. Select is stopped
// only when Button starts.
TEST_F(SoundBankTest, AnEmptySlotLeavesTheSoundingEffectAlone) {
    auto bank = MakeBank(kWithoutHu);
    bank->Play(SoundSlot::Select);
    bank->Play(SoundSlot::Hu);
    bank->Play(SoundSlot::Button);
    EXPECT_EQ(log, (Log{"play:sndSelect.wav", "stop:sndSelect.wav", "play:sndButton.wav"}));
}

// The loop plays every slot value from 0 up to Select, the last one. With nothing loaded, neither
// log gets an entry.
TEST_F(SoundBankTest, AFolderWithoutSoundsLeavesEverySlotSilent) {
    auto bank = MakeBank(":/no-such-folder");
    for (int slot = 0; slot <= static_cast<int>(SoundSlot::Select); ++slot) {
        bank->Play(static_cast<SoundSlot>(slot));
    }
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace glossimo::test
