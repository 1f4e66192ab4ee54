// SPDX-License-Identifier: GPL-3.0-or-later
// A new player's folder is filled from the shipped data (the catalogue, the libraries, the
// music) at the first start. A first start killed while copying must leave each file absent or
// whole, and the next start must complete the folder: a cut file would be kept as the player's
// own for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SaveKiller.h"
#include "TempFolder.h"
#include "app/DataFolder.h"

namespace glossimo {
namespace {
constexpr int kKills = 20;

// Shipped files of some size, so that the copy of each takes long enough for kills to land in it.
const std::filesystem::path kShippedFiles[] = {
    std::filesystem::path("Lib") / u8"词库列表.ini",
    std::filesystem::path("Lib") / "words.ini",
    std::filesystem::path("Music") / "tune.ogg",
};

class KilledSeed : public test::TempFolderTest {
  protected:
    std::filesystem::path Shipped() const { return Root() / "shipped"; }

    void Ship() const {
        for (size_t i = 0; i < std::size(kShippedFiles); ++i) {
            std::filesystem::create_directories((Shipped() / kShippedFiles[i]).parent_path());
            WriteBytes(Shipped() / kShippedFiles[i],
                       std::string(1 << 18, static_cast<char>('a' + i)));
        }
    }

    // Each shipped file that the player's folder holds is whole; true when all are there.
    bool HoldsWholeFiles(const std::filesystem::path& player) const {
        bool all = true;
        for (const std::filesystem::path& file : kShippedFiles) {
            if (!std::filesystem::exists(player / file)) {
                all = false;
                continue;
            }
            const std::string bytes = ReadBytes(player / file);
            EXPECT_TRUE(bytes == ReadBytes(Shipped() / file))
                << file << " holds " << bytes.size() << " bytes, not the whole shipped file";
        }
        return all;
    }
};

TEST_F(KilledSeed, LeavesEachFileAbsentOrWholeAndTheNextStartCompletesIt) {
    Ship();
    const auto seedTime = test::TimeToRun([&] { SeedDataFolder(Shipped(), Root() / "trial"); });

    test::SaveKiller killer;
    SCOPED_TRACE("random seed " + std::to_string(killer.Seed()));
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        const std::filesystem::path player = Root() / ("player" + std::to_string(kill));
        ASSERT_TRUE(killer.KillDuring([&] { SeedDataFolder(Shipped(), player); }, seedTime));
        HoldsWholeFiles(player);  // and some may be absent
        ASSERT_TRUE(SeedDataFolder(Shipped(), player));
        EXPECT_TRUE(HoldsWholeFiles(player)) << "after kill " << kill;
        std::filesystem::remove_all(player);
    }
}

}  // namespace
}  // namespace glossimo
