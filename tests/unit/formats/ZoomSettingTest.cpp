// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ZoomSetting.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {

const LineList kNineSettings = {"Left=100", "Top=-20", "HintDelay=1", "FontBold=1", "FontBoldChn=1",
                                "TTS=1",    "Music=1", "BlockSkin=2", "WordLib=5"};

// Builds the nine lines plus one zoom line. An empty argument adds no line, like a file written
// before the key existed.
LineList With(const std::string& zoomLine) {
    LineList lines = kNineSettings;
    if (!zoomLine.empty()) lines.push_back(zoomLine);
    return lines;
}

struct StoredZoomRow {
    const char* name;
    const char* line;
    int percent;
};

class StoredZoomTest : public testing::TestWithParam<StoredZoomRow> {};

// ReadZoom accepts only 100, 125, 150 and 200, with the key in any letter case. The value 175, a
// non-number, an empty value or a missing key each read as 100. The nine older settings must stay
// as they were.
TEST_P(StoredZoomTest, ReadsAStepOrOneHundred) {
    const SettingsStore store(With(GetParam().line));
    EXPECT_EQ(ReadZoom(store), GetParam().percent);
    const Settings nine{100, -20, true, true, true, true, true, 2, 5};
    EXPECT_EQ(ReadSettings(store), nine) << "the key beside them changes none of the nine";
}

INSTANTIATE_TEST_SUITE_P(Zoom, StoredZoomTest,
                         testing::Values(StoredZoomRow{"OldFileWithoutTheKey", "", 100},
                                         StoredZoomRow{"Normal", "Zoom=100", 100},
                                         StoredZoomRow{"Larger", "Zoom=125", 125},
                                         StoredZoomRow{"HalfAgain", "zoom=150", 150},
                                         StoredZoomRow{"Double", "Zoom=200", 200},
                                         StoredZoomRow{"NoStep", "Zoom=175", 100},
                                         StoredZoomRow{"NoNumber", "Zoom=big", 100},
                                         StoredZoomRow{"Empty", "Zoom=", 100}),
                         test::RowName());

// WriteZoom appends the key when it is missing and rewrites it in place afterwards, so the list
// stays at nine lines plus one. A value off the steps, such as 175, leaves the stored 150 as it
// was instead of writing anything.
TEST(ZoomSettingTest, WritesStepsOnlyAndKeepsTheOtherLines) {
    SettingsStore store(kNineSettings);
    WriteZoom(store, 150);
    EXPECT_EQ(store.Lines(), With("Zoom=150"));
    WriteZoom(store, 175);
    EXPECT_EQ(store.Lines(), With("Zoom=150"));
    WriteZoom(store, 100);
    EXPECT_EQ(store.Lines(), With("Zoom=100"));
}

struct StepRow {
    const char* name;
    int from;
    int direction;
    int to;
};

class ZoomStepTest : public testing::TestWithParam<StepRow> {};

// StepZoom moves one place along 100, 125, 150, 200 and stays put at either end. Stepping up from
// an off-step value like 175 lands on 100, not on 200.
TEST_P(ZoomStepTest, MovesOneStepAndStopsAtTheEnds) {
    EXPECT_EQ(StepZoom(GetParam().from, GetParam().direction), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomStepTest,
                         testing::Values(StepRow{"UpFromNormal", 100, 1, 125},
                                         StepRow{"UpToDouble", 150, 1, 200},
                                         StepRow{"StaysAtDouble", 200, 1, 200},
                                         StepRow{"DownFromDouble", 200, -1, 150},
                                         StepRow{"StaysAtNormal", 100, -1, 100},
                                         StepRow{"NoStepGoesToNormal", 175, 1, 100}),
                         test::RowName());

}  // namespace
}  // namespace glossimo
