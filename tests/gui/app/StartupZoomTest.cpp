/*
 * Checks that ApplyStoredZoom turns the zoom stored in a player's settings file into Qt's
 * QT_SCALE_FACTOR environment variable. Each row may first write a settings file and set an
 * outside factor, then compares the variable after the call. In the rows, Zoom 125, 150 and 200
 * give 1.25, 1.5 and 2. Zoom 100 and 175, a missing file and a missing key leave the variable
 * unset, and a factor set from outside stays as it was.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "RowName.h"
#include "app/StartupZoom.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {

constexpr const char* kScale = "QT_SCALE_FACTOR";

struct StartupZoomRow {
    const char* name;
    std::optional<LineList> settingsLines;  // no file when empty
    const char* outsideFactor;              // set before the start; "" for none
    const char* factor;                     // "" when none is set
};

// Each case starts from an environment without the factor and leaves it so.
class StartupZoomTest : public testing::TestWithParam<StartupZoomRow> {
  protected:
    void SetUp() override { qunsetenv(kScale); }
    void TearDown() override { qunsetenv(kScale); }
};

TEST_P(StartupZoomTest, SetsQtsScaleFactorFromTheStoredZoom) {
    const StartupZoomRow& row = GetParam();
    QTemporaryDir player;
    const std::filesystem::path folder = player.path().toStdString();
    if (row.settingsLines) {
        ASSERT_TRUE(
            SaveSettingsFile(folder / kSettingsFileName, SettingsStore(*row.settingsLines)));
    }
    // An empty outsideFactor has a zero first character, so only non-empty factors are set.
    if (*row.outsideFactor) qputenv(kScale, row.outsideFactor);
    ApplyStoredZoom(folder);
    // qgetenv gives empty bytes when the variable is unset, so "" in a row stands for no variable.
    EXPECT_EQ(qgetenv(kScale).toStdString(), row.factor);
}

// A settings file with other keys but no Zoom key.
const LineList kOldFile = {"Left=19", "Top=7", "WordLib=0"};

// Appends one line to the keyless file, so each row differs from it only in that line.
LineList OldFileWith(const std::string& line) {
    LineList lines = kOldFile;
    lines.push_back(line);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Zoom, StartupZoomTest,
    testing::Values(StartupZoomRow{"NoSettingsFile", std::nullopt, "", ""},
                    StartupZoomRow{"OldFileWithoutTheKey", kOldFile, "", ""},
                    StartupZoomRow{"Normal", OldFileWith("Zoom=100"), "", ""},
                    StartupZoomRow{"Larger", OldFileWith("Zoom=125"), "", "1.25"},
                    StartupZoomRow{"HalfAgain", OldFileWith("Zoom=150"), "", "1.5"},
                    StartupZoomRow{"Double", OldFileWith("Zoom=200"), "", "2"},
                    StartupZoomRow{"NoStep", OldFileWith("Zoom=175"), "", ""},
                    StartupZoomRow{"PlayersOwnFactorWins", OldFileWith("Zoom=150"), "1.75",
                                   "1.75"}),
    test::RowName());

}  // namespace
}  // namespace glossimo
