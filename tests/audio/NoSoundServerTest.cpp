// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "GameWithSpeechTest.h"
#include "ToneFile.h"
#include "audio/MediaMusicPlayer.h"
#include "audio/QtEffect.h"
#include "audio/QtSpeechEngine.h"
#include "audio/SoundBank.h"

namespace glossimo::test {
namespace {

namespace fs = std::filesystem;

bool OutputDeviceExists() {
    return !QMediaDevices::audioOutputs().isEmpty();
}
constexpr const char* kOutputDeviceExists =
    "a sound output device exists; this suite checks the case of none";

// Runs where no sound server answers: its ctest entry points the sound clients at a socket that
// does not exist.
class NoSoundServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reverse of OutputDeviceTest: this suite runs only where no output device is listed.
        if (OutputDeviceExists()) GTEST_SKIP() << kOutputDeviceExists;
    }

    fs::path Root() const { return fs::path(folder.path().toStdString()); }

    QTemporaryDir folder;
};

TEST_F(NoSoundServerTest, ReportsNoOutputDevice) {
    QtSpeechEngine speech;
    EXPECT_FALSE(speech.HasOutputDevice());
}

// The engine opens, and finds out only at the first text that it has nowhere to speak.
TEST_F(NoSoundServerTest, SpeechFailsWithoutHangingTheGame) {
    // The second argument is the wrapper's settling time, shortened to 200 ms. The first Speak is
    // accepted, and polling Speak must turn false within 5 s.
    QtSpeechEngine speech(QtSpeechEngine::DefaultFactory(), std::chrono::milliseconds(200));
    ASSERT_TRUE(speech.Open());
    EXPECT_TRUE(speech.Speak("apple"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !speech.Speak("apple"); }, 5000))
        << "the engine never reported that it cannot speak";
}

TEST_F(NoSoundServerTest, ANewEffectStillCutsOffTheOneBefore) {
    std::map<std::string, QtEffect*> effects;
    SoundBank bank(SoundBank::kEmbeddedFolder, [&effects](const QUrl& source) {
        auto effect = std::make_unique<QtEffect>(source);
        effects[source.fileName().toStdString()] = effect.get();
        return effect;
    });
    // Without a sound server, the bank still has to stop the Match effect when DisMatch starts.
    // The check is made at once, without waiting.
    bank.Play(SoundSlot::Match);
    bank.Play(SoundSlot::DisMatch);
    EXPECT_FALSE(effects.at("SndMatch.wav")->IsPlaying());
}

TEST_F(NoSoundServerTest, MusicStillPlaysToItsEnd) {
    WriteToneFile(Root() / "tone.wav", 300);
    MediaMusicPlayer player;
    QSignalSpy notifications(&player, &MediaMusicPlayer::notified);
    ASSERT_TRUE(player.Open(Root() / "tone.wav"));
    player.Play();
    // Even with no server, the player must notify within 10 s and end with the position at the
    // length.
    ASSERT_TRUE(notifications.wait(10000));
    EXPECT_EQ(player.Position(), player.Length());
}

class NoSoundServerGameTest : public GameWithSpeechTest {
  protected:
    void SetUp() override {
        if (OutputDeviceExists()) GTEST_SKIP() << kOutputDeviceExists;
        WriteWorkFolder(NumberedPairs());
    }

    // Both boxes, in this order: the plain one about the missing device, then the error one about
    // the engine.
    const std::vector<std::string> kTwoBoxes{"box:plain:没有检测到声卡,朗读功能不能启动！",
                                             "box:error:我的TTS语音引擎没安装就听不到语音朗读!"};
};

TEST_F(NoSoundServerGameTest, StartUpWithSpeechStoredOnShowsBothBoxesAndKeepsTheOption) {
    Launch();
    EXPECT_EQ(Boxes(), kTwoBoxes);
    // The stored speech option stays on even though speech cannot start.
    EXPECT_TRUE(game->CurrentSetup().options.tts);
}

TEST_F(NoSoundServerGameTest, SwitchingSpeechOnShowsBothBoxesAgain) {
    Launch();
    game->SpeechToggled(false);
    // Cleared between the two toggles so that only the boxes from switching speech back on are
    // compared.
    fakes.log.Clear();
    game->SpeechToggled(true);
    EXPECT_EQ(Boxes(), kTwoBoxes);
}

TEST_F(NoSoundServerGameTest, TheGameGoesOnWithoutSpeech) {
    Launch();
    fakes.log.Clear();
    game->StartClicked();
    ASSERT_TRUE(game->IsRunning());
    // A matched pair clears both cells. With no speech there must be no box and no speech-error
    // info.
    ClickPair("word10", "意思10");
    EXPECT_EQ(CellShowing("word10"), -1);
    EXPECT_EQ(CellShowing("意思10"), -1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(fakes.log.Contains("info:语音朗读出错!"));
}

}  // namespace
}  // namespace glossimo::test
