#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "FakePorts.h"
#include "ToneFile.h"
#include "audio/MediaMusicPlayer.h"
#include "audio/QtEffect.h"
#include "audio/QtSpeechEngine.h"
#include "audio/SoundBank.h"
#include "common/Gbk.h"
#include "common/LineList.h"
#include "game/Game.h"
#include "settings/Settings.h"

namespace glossimo::test {
namespace {

namespace fs = std::filesystem;

// Runs where no sound server answers: its ctest entry points the sound clients at a socket that
// does not exist.
class NoSoundServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            GTEST_SKIP() << "a sound output device exists; this suite checks the case of none";
        }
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
    ASSERT_TRUE(notifications.wait(10000));
    EXPECT_EQ(player.Position(), player.Length());
}

// The whole game with the real speech engine and fakes for everything else.
class NoSoundServerGameTest : public NoSoundServerTest {
  protected:
    void SetUp() override {
        NoSoundServerTest::SetUp();
        if (IsSkipped()) return;
        fs::create_directories(Root() / "Lib");
        Write(Root() / "Lib" / GbkFileName(Utf8ToGbk("词库列表.ini")), {Utf8ToGbk("基础")});
        LineList pairs;
        // One round's worth, so every pair is on the board.
        for (int n = 10; n < 28; ++n) {
            pairs.push_back(Utf8ToGbk("word" + std::to_string(n) + "/意思" + std::to_string(n)));
        }
        Write(Root() / "Lib" / GbkFileName(Utf8ToGbk("基础.ini")), pairs);
        Settings settings;
        settings.tts = true;
        settings.music = false;
        settings.hintDelay = false;
        settings.wordLib = 0;
        SettingsStore store;
        WriteSettings(store, settings);
        ASSERT_TRUE(SaveSettingsFile(Root() / kSettingsFileName, store));
    }

    static void Write(const fs::path& file, const LineList& lines) {
        std::ofstream(file, std::ios::binary) << JoinLines(lines);
    }

    std::vector<std::string> Boxes() const { return fakes.log.Only({"box:"}); }
    int CellShowing(const std::string& utf8) const {
        for (int i = 0; i < kCellCount; ++i) {
            if (game->Cell(i).visible && game->Cell(i).text == Utf8ToGbk(utf8)) return i;
        }
        return -1;
    }

    void Launch() {
        const Ports fake = fakes.Ports();
        game = std::make_unique<Game>(
            Ports{fake.view, fake.background, fake.dialogs, fake.sounds, speech, fake.music,
                  fake.clock, fake.random, fake.disappearTimer},
            Root());
        game->Start();
    }

    const std::vector<std::string> kTwoBoxes{"box:plain:没有检测到声卡,朗读功能不能启动！",
                                             "box:error:我的TTS语音引擎没安装就听不到语音朗读!"};
    FakePorts fakes;
    QtSpeechEngine speech;
    std::unique_ptr<Game> game;
};

TEST_F(NoSoundServerGameTest, StartUpWithSpeechStoredOnShowsBothBoxesAndKeepsTheOption) {
    Launch();
    EXPECT_EQ(Boxes(), kTwoBoxes);
    EXPECT_TRUE(game->CurrentSetup().options.tts);
}

TEST_F(NoSoundServerGameTest, SwitchingSpeechOnShowsBothBoxesAgain) {
    Launch();
    game->SpeechToggled(false);
    fakes.log.Clear();
    game->SpeechToggled(true);
    EXPECT_EQ(Boxes(), kTwoBoxes);
}

TEST_F(NoSoundServerGameTest, TheGameGoesOnWithoutSpeech) {
    Launch();
    fakes.log.Clear();
    game->StartClicked();
    ASSERT_TRUE(game->IsRunning());
    const int word = CellShowing("word10");
    const int meaning = CellShowing("意思10");
    ASSERT_GE(word, 0);
    ASSERT_GE(meaning, 0);
    game->CellClicked(word);
    game->CellClicked(meaning);
    EXPECT_FALSE(game->Cell(word).visible);
    EXPECT_FALSE(game->Cell(meaning).visible);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(fakes.log.Contains("info:语音朗读出错!"));
}

}  // namespace
}  // namespace glossimo::test
