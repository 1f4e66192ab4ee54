// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "game/media/MusicPlaylist.h"

namespace glossimo::test {
namespace {

// Tests MusicPlaylist on a temporary Music folder. Restart begins a pass, and each Next gives the
// next regular file in name order or an empty result. The tests cover wrap-around after the last
// file, skipping of sub-folders, going back to the start, rescanning the folder for each new pass,
// and the empty result when a pass finds no file. Take turns the results into file names, with "-"
// for empty ones, so each test compares a single vector.
class MusicPlaylistTest : public TempFolderTest {
  protected:
    std::filesystem::path Folder() const { return Root() / "Music"; }

    void AddFiles(const std::vector<std::string>& names) {
        std::filesystem::create_directories(Folder());
        // Every file gets the same short content; only names and file-versus-folder status are
        // compared.
        for (const std::string& name : names) WriteBytes(Folder() / name, "music");
    }

    // The names of the next `count` files, "-" where the playlist gives nothing.
    std::vector<std::string> Take(MusicPlaylist& playlist, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            const auto file = playlist.Next();
            names.push_back(file ? file->filename().string() : "-");
        }
        return names;
    }
};

TEST_F(MusicPlaylistTest, PlaysFilesInNameOrderAndStartsOverAfterTheLast) {
    AddFiles({"b.ogg", "c.wav", "a.ogg"});
    MusicPlaylist playlist(Folder());
    playlist.Restart();
    // Names sort to a, b, c whatever order they were written in; after c.wav the next call starts
    // over at a.ogg.
    EXPECT_EQ(Take(playlist, 5),
              (std::vector<std::string>{"a.ogg", "b.ogg", "c.wav", "a.ogg", "b.ogg"}));
}

TEST_F(MusicPlaylistTest, PassesOverSubFolders) {
    AddFiles({"b.ogg", "d.ogg"});
    std::filesystem::create_directories(Folder() / "a-folder");
    std::filesystem::create_directories(Folder() / "c-folder");
    MusicPlaylist playlist(Folder());
    playlist.Restart();
    // The sub-folders sort between the files but are skipped, so the pass is just b.ogg then
    // d.ogg.
    EXPECT_EQ(Take(playlist, 3), (std::vector<std::string>{"b.ogg", "d.ogg", "b.ogg"}));
}

TEST_F(MusicPlaylistTest, RestartGoesBackToTheFirstFile) {
    AddFiles({"a.ogg", "b.ogg", "c.ogg"});
    MusicPlaylist playlist(Folder());
    playlist.Restart();
    Take(playlist, 2);
    playlist.Restart();
    EXPECT_EQ(Take(playlist, 1), (std::vector<std::string>{"a.ogg"}));
}

TEST_F(MusicPlaylistTest, NewPassSeesTheFolderAsItIsNow) {
    AddFiles({"a.ogg"});
    MusicPlaylist playlist(Folder());
    playlist.Restart();
    Take(playlist, 1);
    AddFiles({"b.ogg"});
    // b.ogg is added after a.ogg was taken. The new pass sees it, so the order is a.ogg then
    // b.ogg.
    EXPECT_EQ(Take(playlist, 2), (std::vector<std::string>{"a.ogg", "b.ogg"}));
}

TEST_F(MusicPlaylistTest, StopsWhenAWholePassFindsNoFile) {
    std::filesystem::create_directories(Folder() / "only-a-folder");
    MusicPlaylist empty(Folder());
    empty.Restart();
    // A folder holding only a sub-folder and a folder that does not exist both give nothing on
    // every call.
    EXPECT_EQ(Take(empty, 2), (std::vector<std::string>{"-", "-"}));

    MusicPlaylist missing(Root() / "NoSuchFolder");
    missing.Restart();
    EXPECT_EQ(Take(missing, 1), (std::vector<std::string>{"-"}));
}

TEST_F(MusicPlaylistTest, StopsWhenTheFolderEmptiesBetweenPasses) {
    AddFiles({"a.ogg"});
    MusicPlaylist playlist(Folder());
    playlist.Restart();
    Take(playlist, 1);
    std::filesystem::remove(Folder() / "a.ogg");
    // The earlier pass found a file, but the new pass finds none and gives nothing.
    EXPECT_EQ(Take(playlist, 1), (std::vector<std::string>{"-"}));
}

}  // namespace
}  // namespace glossimo::test
