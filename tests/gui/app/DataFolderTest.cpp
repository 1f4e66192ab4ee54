#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "app/DataFolder.h"

namespace glossimo {
namespace {

class DataFolder : public ::testing::Test {
  protected:
    std::filesystem::path Shipped() const { return shipped_.path().toStdString(); }
    std::filesystem::path Player() const {
        return std::filesystem::path(player_.path().toStdString()) / "glossimo";
    }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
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
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "Lib" / "words.ini"), "apple/苹果");
    EXPECT_EQ(Read(Player() / "guide" / "index.html"), "<html></html>");
}

TEST_F(DataFolder, PlayersOwnFilesAreKeptAndNewShippedFilesAdded) {
    Ship();
    Write(Player() / "Lib" / "catalogue.ini", "player's catalogue");
    Write(Player() / "Config.ini", "ABCD");
    ASSERT_TRUE(SeedDataFolder(Shipped(), Player()));
    EXPECT_EQ(Read(Player() / "Lib" / "catalogue.ini"), "player's catalogue");
    EXPECT_EQ(Read(Player() / "Config.ini"), "ABCD");
    EXPECT_EQ(Read(Player() / "Lib" / "words.ini"), "apple/苹果");
}

TEST_F(DataFolder, ShippedDataBesideTheProgramComesFirst) {
    Ship();
    EXPECT_EQ(ShippedDataFolder(Shipped().parent_path() / "elsewhere"),
              std::filesystem::path(GLOSSIMO_SOURCE_DATA_DIR).lexically_normal());
    std::filesystem::create_directories(Shipped() / "bin" / "data" / "Lib");
    EXPECT_EQ(ShippedDataFolder(Shipped() / "bin"),
              (Shipped() / "bin" / "data").lexically_normal());
}

TEST_F(DataFolder, PlayerFolderFollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Shipped().string()));
    EXPECT_EQ(PlayerDataFolder(), Shipped() / "glossimo");
    qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace glossimo
