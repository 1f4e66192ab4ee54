// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OutputDeviceTest.h"
#include "RowName.h"
#include "ToneFile.h"
#include "audio/MediaMusicPlayer.h"
#include "fakes/EventLog.h"
#include "fakes/ScriptedDialogs.h"
#include "game/media/BackgroundMusic.h"

namespace glossimo::test {
namespace {

namespace fs = std::filesystem;

// Member order matters: the folder exists before the player, and the spy is connected to the
// player from construction, so no notification is missed.
class MusicPlaybackTest : public OutputDeviceTest {
  protected:
    fs::path File(const char* name) const { return fs::path(folder.path().toStdString()) / name; }
    // Waits for the next notification; false when none comes in time.
    bool Notified(int milliseconds = 10000) {
        // QSignalSpy::wait waits only for a new emission, so a notification that has already
        // arrived counts through count(). The spy is not cleared here, so after the first
        // notification every later call gives true at once.
        return notifications.count() > 0 || notifications.wait(milliseconds);
    }

    QTemporaryDir folder;
    MediaMusicPlayer player;
    QSignalSpy notifications{&player, &MediaMusicPlayer::notified};
};

TEST_F(MusicPlaybackTest, PlaysAFileToItsEndAndEndsWithThePositionAtTheLength) {
    WriteToneFile(File("tone.wav"), 400);
    ASSERT_TRUE(player.Open(File("tone.wav")));
    // A 400 ms tone must report a length within 30 ms of 400.
    EXPECT_NEAR(player.Length(), 400, 30);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(Notified());
    // Playing to the end leaves the position exactly at the length.
    EXPECT_EQ(player.Position(), player.Length());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(MusicPlaybackTest, PlaysOneFileAfterAnother) {
    WriteToneFile(File("a.wav"), 300, 440);
    WriteToneFile(File("b.wav"), 250, 660);
    for (const char* name : {"a.wav", "b.wav"}) {
        // Cleared for each file so that Notified waits for this file's own notification.
        notifications.clear();
        ASSERT_TRUE(player.Open(File(name))) << name;
        player.Play();
        ASSERT_TRUE(Notified()) << name;
        EXPECT_EQ(player.Position(), player.Length()) << name;
        // Both tones are over 200 ms, so this shows the length of each file was read rather than
        // left at zero.
        EXPECT_GT(player.Length(), 200) << name;
    }
}

TEST_F(MusicPlaybackTest, PausingCutsThePlayShort) {
    WriteToneFile(File("long.wav"), 3000);
    ASSERT_TRUE(player.Open(File("long.wav")));
    player.Play();
    // About 300 ms of the 3000 ms tone plays before the pause. The pause still brings a
    // notification, with the position short of the end.
    QTest::qWait(300);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_TRUE(Notified());
    EXPECT_LT(player.Position(), player.Length());
}

TEST_F(MusicPlaybackTest, OpeningAnotherFileCutsThePlayShort) {
    WriteToneFile(File("long.wav"), 3000);
    WriteToneFile(File("next.wav"), 500);
    ASSERT_TRUE(player.Open(File("long.wav")));
    player.Play();
    QTest::qWait(200);
    ASSERT_TRUE(player.Open(File("next.wav")));
    // Opening the next file ends the first one with a notification. The position and length
    // checked afterwards refer to next.wav, which is about 500 ms long.
    ASSERT_TRUE(Notified());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_LT(player.Position(), player.Length());
    EXPECT_NEAR(player.Length(), 500, 30);
}

struct RefusedRow {
    const char* name;
    void (*make)(const fs::path& file);
};

class MusicRefusedTest : public MusicPlaybackTest,
                         public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(MusicRefusedTest, OpenFails) {
    // A good file is opened first, so the test also shows that Play after a refused Open does not
    // play that earlier file.
    WriteToneFile(File("good.wav"), 300);
    ASSERT_TRUE(player.Open(File("good.wav")));
    // Every refused case uses the same name; the row decides what, if anything, lies at that path.
    const fs::path file = File("music.ogg");
    GetParam().make(file);
    EXPECT_FALSE(player.Open(file));
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

// Missing writes nothing, Empty creates a zero-byte file, NotMusic writes a line of text, and
// AFolder makes a directory under that name.
INSTANTIATE_TEST_SUITE_P(
    Files, MusicRefusedTest,
    ::testing::Values(
        RefusedRow{"Missing", [](const fs::path&) {}},
        RefusedRow{"Empty", [](const fs::path& file) { std::ofstream{file}; }},
        RefusedRow{"NotMusic", [](const fs::path& file) { std::ofstream{file} << "not music\n"; }},
        RefusedRow{"AFolder", [](const fs::path& file) { fs::create_directory(file); }}),
    RowName());

TEST_F(MusicPlaybackTest, TheShippedTracksOpenAndLastHalfAMinuteToAMinuteAndAHalf) {
    const fs::path music = fs::path(GLOSSIMO_SOURCE_DIR) / "data" / "Music";
    int tracks = 0;
    // Every directory entry is counted and opened. Any entry that is not a playable track
    // therefore fails the test.
    for (const auto& entry : fs::directory_iterator(music)) {
        ++tracks;
        // Each track must stay under 1 MiB and last between 30000 and 90000 ms. At least two
        // tracks must be present.
        EXPECT_LT(entry.file_size(), 1024 * 1024) << entry.path();
        ASSERT_TRUE(player.Open(entry.path())) << entry.path();
        EXPECT_GE(player.Length(), 30'000) << entry.path();
        EXPECT_LE(player.Length(), 90'000) << entry.path();
    }
    EXPECT_GE(tracks, 2);
}

// The game's own walk through the music folder, driven by the real player's notifications.
class MusicFolderTest : public MusicPlaybackTest {
  protected:
    // The real player, noting the name of every file opened.
    class NotingPlayer : public MusicPlayer {
      public:
        // Forwards every call to the real player. The name is noted before Open, so files that
        // fail to open are listed as well.
        NotingPlayer(MusicPlayer& player, std::vector<std::string>& opened)
            : player_(player), opened_(opened) {}
        bool Open(const fs::path& file) override {
            opened_.push_back(file.filename().string());
            return player_.Open(file);
        }
        void Play() override { player_.Play(); }
        void Pause() override { player_.Pause(); }
        bool IsPlaying() const override { return player_.IsPlaying(); }
        long long Position() const override { return player_.Position(); }
        long long Length() const override { return player_.Length(); }

      private:
        MusicPlayer& player_;
        std::vector<std::string>& opened_;
    };

    void SetUp() override {
        // The base SetUp skips the test where there is no output device. Each player notification
        // is then passed to the music walker so that it can move on to the next file.
        OutputDeviceTest::SetUp();
        QObject::connect(&player, &MediaMusicPlayer::notified, [this] { music.Notified(); });
    }

    std::vector<std::string> opened;
    // Built in declaration order: opened before noting, log before dialogs, and music last so that
    // it finds its player, dialogs and folder ready.
    NotingPlayer noting{player, opened};
    EventLog log;
    ScriptedDialogs dialogs{log};
    BackgroundMusic music{noting, dialogs, fs::path(folder.path().toStdString())};
};

TEST_F(MusicFolderTest, PlaysEachFileToItsEndAndStartsOverAfterTheLast) {
    WriteToneFile(File("1 first.wav"), 300, 440);
    WriteToneFile(File("2 second.wav"), 250, 550);
    // The directory "3 folder" never shows up in opened: the walk goes from "2 second.wav" back to
    // "1 first.wav".
    fs::create_directory(File("3 folder"));
    music.StartOver();
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() >= 3; }, 15000));
    // Compared exactly, so a fourth open already noted, or any other order, fails.
    EXPECT_EQ(opened, (std::vector<std::string>{"1 first.wav", "2 second.wav", "1 first.wav"}));
    EXPECT_TRUE(log.All().empty());
}

TEST_F(MusicFolderTest, StopsAtAFileItCannotPlay) {
    WriteToneFile(File("1 first.wav"), 250);
    std::ofstream{File("2 broken.ogg")} << "not music\n";
    WriteToneFile(File("3 third.wav"), 250);
    music.StartOver();
    // Waits for the error box, then 500 ms more, so that an attempt to go on to "3 third.wav"
    // would show up in opened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.All().empty(); }, 15000));
    QTest::qWait(500);
    EXPECT_EQ(opened, (std::vector<std::string>{"1 first.wav", "2 broken.ogg"}));
    EXPECT_EQ(log.All(), (std::vector<std::string>{"box:error:播放文件出错!"}));
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace glossimo::test
