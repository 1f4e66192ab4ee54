// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "app/DataFolder.h"

namespace glossimo {
namespace {

// Exercises SeedDataFolder, which copies the shipped data folder into the player's folder,
// together with ShippedDataFolder and PlayerDataFolder. The fixture gives each test two fresh
// temporary folders, with the player's folder being "glossimo" inside the second. It also provides
// helpers that write and read whole files as raw bytes. Tests run seeding more than once to show
// that each shipped file is copied once, that the player's changes and deletions are kept, and
// that the copied files are listed in the file named kSeedRecordName.
class DataFolder : public ::testing::Test {
  protected:
    std::filesystem::path Shipped() const { return shipped_.path().toStdString(); }
    std::filesystem::path Player() const {
        return std::filesystem::path(player_.path().toStdString()) / "glossimo";
    }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        // Missing parent folders are created first, so a test can write deep paths in either tree
        // without preparing them.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // Binary mode returns CRLF endings and GBK bytes unchanged for exact comparison. A missing
        // file reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void Ship() const {
        Write(Shipped() / "Lib" / "catalogue.ini", "shipped catalogue");
        Write(Shipped() / "Lib" / "words.ini", "apple/苹果");
        Write(Shipped() / "guide" / "index.html", "<html></html>");
    }

  private:
    QTemporaryDir shipped_;
    QTemporaryDir player_;
};

TEST_F(DataFolder, NewPlayerGetsACopyOfTheShippedData) {
    Ship();
    // The player folder does not exist yet, so seeding creates it and copies the whole tree.
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "Lib" / "words.ini"), "apple/苹果");
    EXPECT_EQ(Read(Player() / "guide" / "index.html"), "<html></html>");
}

TEST_F(DataFolder, PlayersOwnFilesAreKeptAndNewShippedFilesAdded) {
    Ship();
    // This file has the same path as a shipped one and must not be overwritten. Config.ini exists
    // only in the player's folder and must stay.
    Write(Player() / "Lib" / "catalogue.ini", "player's catalogue");
    Write(Player() / "Config.ini", "ABCD");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "Lib" / "catalogue.ini"), "player's catalogue");
    EXPECT_EQ(Read(Player() / "Config.ini"), "ABCD");
    EXPECT_EQ(Read(Player() / "Lib" / "words.ini"), "apple/苹果");
}

TEST_F(DataFolder, DeletedFileStaysDeletedAndNewlyShippedFileArrives) {
    Ship();
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    // The first run recorded words.ini, so removing it counts as the player's choice and the
    // second run leaves it gone. The new track is not in the record, so that run copies it.
    std::filesystem::remove(Player() / "Lib" / "words.ini");
    Write(Shipped() / "Music" / "new track.ogg", "OggS");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_FALSE(std::filesystem::exists(Player() / "Lib" / "words.ini"));
    EXPECT_EQ(Read(Player() / "Music" / "new track.ogg"), "OggS");
}

// A player of an earlier release keeps their catalogue; a library shipped since then joins its
// end, once, where the shipped catalogue lists it.
TEST_F(DataFolder, NewlyShippedLibrariesJoinThePlayersCatalogue) {
    Write(Shipped() / "Lib" / "词库列表.ini", "words\r\n");
    Write(Shipped() / "Lib" / "words.ini", "apple/苹果\r\n");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    Write(Player() / "Lib" / "词库列表.ini", "words\r\nmine\r\n");
    Write(Shipped() / "Lib" / "词库列表.ini", "words\r\n四级词书\r\n");
    Write(Shipped() / "Lib" / "四级词书.ini", "abandon/放弃\r\n");
    // This library file is not named in the shipped catalogue, so it adds no line to the player's
    // catalogue.
    Write(Shipped() / "Lib" / "unlisted.ini", "a/甲\r\n");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    // A second run shows that the new library is appended only once.
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    // The player's catalogue holds no Chinese yet, so it is GBK, as the game writes it.
    EXPECT_EQ(Read(Player() / "Lib" / "词库列表.ini"),
              "words\r\nmine\r\n\xCB\xC4\xBC\xB6\xB4\xCA\xCA\xE9\r\n");
    EXPECT_EQ(Read(Player() / "Lib" / "四级词书.ini"), "abandon/放弃\r\n");
}

// A folder that no release has seeded, made by hand or by a script, keeps its catalogue as made.
TEST_F(DataFolder, AFolderMadeByHandKeepsItsCatalogue) {
    Write(Shipped() / "Lib" / "词库列表.ini", "words\r\n");
    Write(Shipped() / "Lib" / "words.ini", "apple/苹果\r\n");
    // No release has seeded this folder, so its catalogue stays as written even though it lacks
    // "words", while words.ini is still copied.
    Write(Player() / "Lib" / "词库列表.ini", "mine\r\n");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "Lib" / "词库列表.ini"), "mine\r\n");
    EXPECT_EQ(Read(Player() / "Lib" / "words.ini"), "apple/苹果\r\n");
}

TEST_F(DataFolder, RecordListsEveryShippedFileOnceAndSkipsHiddenOnes) {
    Ship();
    Write(Shipped() / "Lib" / ".gitattributes", "*.ini binary");
    // Names beginning with a dot, whether files or folders, are neither copied nor recorded.
    Write(Shipped() / ".git" / "config", "[core]");
    Write(Player() / "Lib" / "catalogue.ini", "player's catalogue");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    // The record holds CRLF-ended paths relative to the shipped root with forward slashes.
    // catalogue.ini is listed even though the player's copy was kept, and two runs add no
    // duplicates.
    EXPECT_EQ(Read(Player() / kSeedRecordName),
              "Lib/catalogue.ini\r\nLib/words.ini\r\nguide/index.html\r\n");
    EXPECT_FALSE(std::filesystem::exists(Player() / "Lib" / ".gitattributes"));
    EXPECT_FALSE(std::filesystem::exists(Player() / ".git"));
}

TEST_F(DataFolder, FileThatCannotBeCopiedIsTriedAgainNextTime) {
    Ship();
    // A plain file named guide blocks creating the guide folder, so that one copy fails and the
    // call returns false, while the other files still arrive.
    Write(Player() / "guide", "a file where the folder should be");
    EXPECT_FALSE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "Lib" / "words.ini"), "apple/苹果");
    std::filesystem::remove(Player() / "guide");
    // The failed file was never recorded, so once the blocker is gone the next run copies it.
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "guide" / "index.html"), "<html></html>");
}

TEST_F(DataFolder, InstalledDataBesideTheProgramComesBeforeTheSourceTree) {
    Ship();
    // There is no share/glossimo beside this program folder, so the source-tree folder compiled in
    // as GLOSSIMO_SOURCE_DATA_DIR is returned.
    EXPECT_EQ(ShippedDataFolder(Shipped() / "elsewhere" / "bin"),
              std::filesystem::path(GLOSSIMO_SOURCE_DATA_DIR).lexically_normal());
    std::filesystem::create_directories(Shipped() / "bin");
    std::filesystem::create_directories(Shipped() / "share" / "glossimo" / "Lib");
    // From bin, the sibling path share/glossimo is found and returned normalised, ahead of the
    // source tree.
    EXPECT_EQ(ShippedDataFolder(Shipped() / "bin"),
              (Shipped() / "share" / "glossimo").lexically_normal());
}

TEST_F(DataFolder, PlayerFolderFollowsXdgDataHome) {
    // The value is saved and put back afterwards so later tests see the environment as before.
    // PlayerDataFolder appends "glossimo" to it.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Shipped().string()));
    EXPECT_EQ(PlayerDataFolder(), Shipped() / "glossimo");
    qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace glossimo
