// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RowName.h"

namespace glossimo::test {
namespace {

using Events = std::vector<std::string>;

// Checks how the game plays background music from the Music folder through the fixture's fake
// music port, with music switched on in the stored settings at SetUp. Tests feed player
// notifications through MusicNotified and clicks on the music box through MusicToggled. They then
// compare the logged music, message-box, button-sound and speech events. Cases cover start-up,
// moving on only after a play reaches its end, sub-folders, a file that cannot be opened, folders
// with nothing to play, toggling, and music stored off.
class MusicTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        settings.music = true;
        // Settings are written before any test starts the game, so start-up reads music as on.
        WriteSettings(settings);
    }

    void AddTracks(const std::vector<std::string>& names) {
        std::filesystem::create_directories(Root() / "Music");
        for (const std::string& name : names) WriteBytes(Root() / "Music" / name, "music");
    }

    // The current file plays to its end and the player says so.
    void TrackEnds() {
        // EndPlay comes before the notification so that the game sees a play that ran to its end,
        // unlike the mid-track position set in NextFileFollowsOnlyAPlayThatRanToItsEnd.
        ports.music.EndPlay();
        TheGame().MusicNotified();
    }

    // Only these prefixes are kept, so other log entries do not affect the comparisons.
    Events MusicEvents() const { return ports.log.Only({"music:", "box:", "sound:", "speak:"}); }
};

TEST_F(MusicTest, StartUpPlaysTheFolderFromItsFirstFile) {
    AddTracks({"b.ogg", "a.ogg"});
    LaunchGame();
    // a.ogg plays first although b.ogg was written first, because files go in name order.
    EXPECT_EQ(MusicEvents(), (Events{"music:open:a.ogg", "music:play"}));
}

TEST_F(MusicTest, NextFileFollowsOnlyAPlayThatRanToItsEnd) {
    AddTracks({"a.ogg", "b.ogg"});
    StartGame();
    // A notification while the position is mid-track logs nothing at all.
    ports.music.position = 10;
    TheGame().MusicNotified();
    EXPECT_TRUE(ports.log.All().empty());

    TrackEnds();
    TrackEnds();
    // The first end moves on to b.ogg and the second wraps back to a.ogg.
    EXPECT_EQ(MusicEvents(),
              (Events{"music:open:b.ogg", "music:play", "music:open:a.ogg", "music:play"}));
}

TEST_F(MusicTest, SubFoldersArePassedOver) {
    AddTracks({"b.ogg"});
    std::filesystem::create_directories(Root() / "Music" / "a-folder");
    StartGame();
    TrackEnds();
    EXPECT_EQ(MusicEvents(), (Events{"music:open:b.ogg", "music:play"}));
}

TEST_F(MusicTest, FileThatCannotBeOpenedStopsTheMusic) {
    AddTracks({"a.ogg", "b.mid", "c.ogg"});
    ports.music.unplayable = {"b.mid"};
    StartGame();
    TrackEnds();
    // The failed open logs an error box and no play. A later notification then does nothing, and
    // the stored option stays on.
    EXPECT_EQ(MusicEvents(), (Events{"music:open:b.mid", "box:error:播放文件出错!"}));
    ports.log.Clear();
    TheGame().MusicNotified();
    EXPECT_TRUE(ports.log.All().empty());
    EXPECT_TRUE(TheGame().CurrentSetup().options.music);
}

struct SilentFolderRow {
    const char* name;
    bool folderExists;
    bool onlySubFolder;
};

class SilentMusicFolderTest : public MusicTest,
                              public testing::WithParamInterface<SilentFolderRow> {};

TEST_P(SilentMusicFolderTest, OnePassFindsNothingAndTheMusicRests) {
    if (GetParam().folderExists) std::filesystem::create_directories(Root() / "Music");
    if (GetParam().onlySubFolder) std::filesystem::create_directories(Root() / "Music" / "sub");
    LaunchGame();
    TheGame().MusicNotified();
    // None of the three folder rows logs any music event, neither at start-up nor after a
    // notification.
    EXPECT_TRUE(ports.log.Only({"music:"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Music, SilentMusicFolderTest,
                         testing::Values(SilentFolderRow{"MissingFolder", false, false},
                                         SilentFolderRow{"EmptyFolder", true, false},
                                         SilentFolderRow{"OnlySubFolders", true, true}),
                         RowName());

TEST_F(MusicTest, UntickingPausesAndTickingStartsOverAnnounced) {
    AddTracks({"a.ogg", "b.ogg"});
    settings.tts = true;
    WriteSettings(settings);
    StartGame();
    TrackEnds();
    ports.log.Clear();

    TheGame().MusicToggled(false);
    // Unticking plays the button sound and pauses, and the pause's own notification does not move
    // on to another file.
    EXPECT_EQ(MusicEvents(), (Events{"sound:sndButton", "music:pause"}));
    EXPECT_FALSE(TheGame().CurrentSetup().options.music);
    TheGame().MusicNotified();  // the cut-short play

    ports.log.Clear();
    TheGame().MusicToggled(true);
    // With speech on, ticking announces the music and then starts the folder over at a.ogg instead
    // of resuming b.ogg.
    EXPECT_EQ(MusicEvents(),
              (Events{"sound:sndButton", "speak:Music", "music:open:a.ogg", "music:play"}));
    EXPECT_TRUE(TheGame().CurrentSetup().options.music);
}

TEST_F(MusicTest, PlayerStateDecidesTheBoxNotTheClick) {
    AddTracks({"a.mid"});
    ports.music.unplayable = {"a.mid"};
    StartGame();
    ports.music.unplayable.clear();
    TheGame().MusicToggled(false);  // nothing plays, so the click starts the folder over
    EXPECT_EQ(MusicEvents(), (Events{"sound:sndButton", "music:open:a.mid", "music:play"}));
    // Both the game's setup and the view's copy end with music on, although the click passed
    // false.
    EXPECT_TRUE(TheGame().CurrentSetup().options.music);
    EXPECT_TRUE(ports.view.setup.options.music);
}

TEST_F(MusicTest, StoredOffMeansSilenceAndNoSoundDuringTheLoad) {
    AddTracks({"a.ogg"});
    settings.music = false;
    WriteSettings(settings);
    LaunchGame();
    // With music stored off, start-up logs no music and no button sound.
    EXPECT_TRUE(MusicEvents().empty());
    EXPECT_FALSE(TheGame().CurrentSetup().options.music);
}

}  // namespace
}  // namespace glossimo::test
