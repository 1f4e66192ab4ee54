// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include "RowName.h"
#include "TempFolder.h"
#include "settings/SettingsCipher.h"

namespace glossimo {
namespace {

// Every known key with a value differing from its default and every switch set to "1", so each
// field read shows which key it came from.
const LineList kAllOn = {"Left=100", "Top=-20", "HintDelay=1", "FontBold=1", "FontBoldChn=1",
                         "TTS=1",    "Music=1", "BlockSkin=2", "WordLib=5"};

// rfind(prefix, 0) == 0 tests whether the line starts with prefix. The match is case-sensitive,
// and only those lines are dropped.
LineList Without(const std::string& prefix) {
    LineList lines;
    for (const std::string& line : kAllOn) {
        if (line.rfind(prefix, 0) != 0) lines.push_back(line);
    }
    return lines;
}

TEST(ReadSettingsTest, ReadsEveryKey) {
    // The braced values follow the field order left, top, hintDelay, fontBold, fontBoldChn, tts,
    // music, blockSkin, wordLib.
    const Settings expected{100, -20, true, true, true, true, true, 2, 5};
    EXPECT_EQ(ReadSettings(SettingsStore(kAllOn)), expected);
}

// Some switches default to on, yet a switch with no key reads off. Integers with no key keep their
// defaults.
TEST(ReadSettingsTest, EmptyStoreTurnsSwitchesOffAndKeepsIntegerDefaults) {
    Settings expected;
    expected.hintDelay = expected.fontBold = expected.fontBoldChn = false;
    expected.tts = expected.music = false;
    EXPECT_EQ(ReadSettings(SettingsStore()), expected);
}

TEST(ReadSettingsTest, MissingMusicReadsOff) {
    Settings settings = ReadSettings(SettingsStore(Without("Music=")));
    EXPECT_FALSE(settings.music);
    EXPECT_TRUE(settings.tts);
}

struct SwitchCase {
    const char* name;
    std::string value;
    bool on;
};

class SwitchValueTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchValueTest, OnExactlyWhenTheValueIsOne) {
    // A switch is on only when its value is exactly "1". Nothing is trimmed, so "1 " and " 1" read
    // off.
    EXPECT_EQ(ReadSettings(SettingsStore({"HintDelay=" + GetParam().value})).hintDelay,
              GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SwitchValueTest,
    ::testing::Values(SwitchCase{"One", "1", true}, SwitchCase{"Zero", "0", false},
                      SwitchCase{"OneWithTrailingSpace", "1 ", false},
                      SwitchCase{"OneWithLeadingSpace", " 1", false}, SwitchCase{"Two", "2", false},
                      SwitchCase{"Empty", "", false}, SwitchCase{"Word", "true", false}),
    test::RowName());

struct IntegerCase {
    const char* name;
    std::string value;
    int expected;
};

class IntegerValueTest : public ::testing::TestWithParam<IntegerCase> {};

// WordLib's default, -1, tells a refused value from one read as 0.
TEST_P(IntegerValueTest, DecimalOrDefault) {
    // Accepted values are decimal digits with an optional sign that fit in 32 bits. Anything else
    // keeps the default. "-2147483647 - 1" is written that way because 2147483648 does not fit in
    // an int literal.
    const SettingsStore store({"WordLib=" + GetParam().value});
    EXPECT_EQ(ReadSettings(store).wordLib, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntegerValueTest,
    ::testing::Values(IntegerCase{"Positive", "2", 2}, IntegerCase{"Negative", "-7", -7},
                      IntegerCase{"Zero", "0", 0}, IntegerCase{"Plus", "+1", 1},
                      IntegerCase{"Largest", "2147483647", 2147483647},
                      IntegerCase{"Smallest", "-2147483648", -2147483647 - 1},
                      IntegerCase{"TooLarge", "2147483648", -1},
                      IntegerCase{"FarTooSmall", "-99999999999", -1},
                      IntegerCase{"Word", "ruby", -1}, IntegerCase{"Empty", "", -1},
                      IntegerCase{"Fraction", "1.5", -1}, IntegerCase{"Spaced", " 1", -1},
                      IntegerCase{"Hex", "0x1", -1}),
    test::RowName());

TEST(ReadSettingsTest, MissingIntegerKeysKeepTheirDefaults) {
    const Settings defaults;
    // Only a switch key is present, so every integer field must equal a default-built Settings.
    const Settings settings = ReadSettings(SettingsStore({"HintDelay=1"}));
    EXPECT_EQ(settings.left, defaults.left);
    EXPECT_EQ(settings.top, defaults.top);
    EXPECT_EQ(settings.blockSkin, defaults.blockSkin);
    EXPECT_EQ(settings.wordLib, defaults.wordLib);
}

TEST(WriteSettingsTest, NewStoreGetsTheKeysInOrder) {
    SettingsStore store;
    // Defaults are written in a fixed key order. No Voice line appears, since the default voice is
    // empty.
    WriteSettings(store, Settings{});
    EXPECT_EQ(store.Lines(),
              (LineList{"Left=19", "Top=7", "HintDelay=1", "FontBold=1", "FontBoldChn=1", "TTS=0",
                        "Music=1", "BlockSkin=0", "WordLib=-1"}));
}

TEST(WriteSettingsTest, OtherLinesStayAndKnownKeysAreUpdatedInPlace) {
    SettingsStore store({"Player=Li", "music=0", "", "top=5", "junk"});
    // Known names already present in any case are rewritten in place with the canonical spelling:
    // "music=0" becomes "Music=1" and "top=5" becomes "Top=40". Other lines, the empty one
    // included, stay where they are. The remaining keys are appended in the fixed order.
    WriteSettings(store, Settings{-3, 40, false, true, false, true, true, -1, 2});
    EXPECT_EQ(store.Lines(),
              (LineList{"Player=Li", "Music=1", "", "Top=40", "junk", "Left=-3", "HintDelay=0",
                        "FontBold=1", "FontBoldChn=0", "TTS=1", "BlockSkin=-1", "WordLib=2"}));
}

TEST(WriteSettingsTest, WrittenSettingsReadBackUnchanged) {
    // Values far outside the defaults, with switches mixed on and off, must come back field for
    // field.
    const Settings settings{-5000, 99999, false, true, false, true, false, 1, 0};
    SettingsStore store;
    WriteSettings(store, settings);
    EXPECT_EQ(ReadSettings(store), settings);
}

struct VoiceCase {
    const char* name;
    LineList lines;
    // The voice the row's lines must yield, empty when they hold no Voice key.
    QString voice;
};

class VoiceKeyTest : public ::testing::TestWithParam<VoiceCase> {};

// Files written before the voice could be chosen lack its key: every other setting reads as
// before, and the voice is the engine's default.
TEST_P(VoiceKeyTest, OldAndNewFilesReadAlike) {
    // The same values as kAllOn, so only the voice field differs between rows.
    Settings expected{100, -20, true, true, true, true, true, 2, 5};
    expected.voice = GetParam().voice;
    EXPECT_EQ(ReadSettings(SettingsStore(GetParam().lines)), expected);
}

// kAllOn with one extra line at the end.
LineList With(const std::string& line) {
    LineList lines = kAllOn;
    lines.push_back(line);
    return lines;
}

// The Voice key is found in any case. A name is kept as stored even if no such voice is installed,
// and stored GBK bytes are read back as text.
INSTANTIATE_TEST_SUITE_P(
    Files, VoiceKeyTest,
    ::testing::Values(VoiceCase{"WithoutVoice", kAllOn, ""},
                      VoiceCase{"WithVoice", With("Voice=rms"), "rms"},
                      VoiceCase{"VoiceKeyInOtherCase", With("VOICE=slt"), "slt"},
                      VoiceCase{"VoiceNoLongerInstalled", With("Voice=kal16"), "kal16"},
                      VoiceCase{"VoiceNamedInGbk", With("Voice=\xC5\xAE\xC9\xF9"),
                                QStringLiteral("女声")}),
    test::RowName());

// A stored value is never empty: the key appears once the player has chosen a voice.
TEST(WriteSettingsTest, VoiceIsWrittenOnceChosenAndReadsBack) {
    SettingsStore store;
    WriteSettings(store, Settings{});
    // An empty voice writes no key at all.
    EXPECT_FALSE(store.Has("Voice"));
    Settings chosen;
    chosen.voice = "rms";
    // Once a voice is set, the second write appends the Voice line after the keys already there.
    WriteSettings(store, chosen);
    EXPECT_EQ(store.Lines().back(), "Voice=rms");
    EXPECT_EQ(ReadSettings(store), chosen);
}

// Config.ini holds its texts in GBK, whatever the engine calls its voices.
TEST(WriteSettingsTest, VoiceNamedInChineseIsStoredInGbk) {
    SettingsStore store;
    Settings chosen;
    chosen.voice = QStringLiteral("女声");
    WriteSettings(store, chosen);
    EXPECT_EQ(store.Lines().back(), "Voice=\xC5\xAE\xC9\xF9");
    EXPECT_EQ(ReadSettings(store), chosen);
}

class SettingsFileTest : public test::TempFolderTest {
  protected:
    // The settings file name under the per-test temporary Root.
    std::filesystem::path File() const { return Root() / kSettingsFileName; }
};

TEST_F(SettingsFileTest, FileIsTheScrambledTextAsOneRunOfDigits) {
    // The lines are joined with CRLF, the last one included, then encoded as a whole. The file
    // therefore holds hex digits only, with no line breaks of its own.
    ASSERT_TRUE(SaveSettingsFile(File(), SettingsStore({"A=1", "B=2"})));
    const std::string bytes = ReadBytes(File());
    EXPECT_EQ(bytes, EncodeSettingsText("A=1\r\nB=2\r\n"));
    EXPECT_EQ(bytes.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST_F(SettingsFileTest, LoadSplitsTheTextAtEveryKindOfLineBreak) {
    // After decoding, CR, LF and CRLF each end a line, and a final line with no break is still
    // kept.
    WriteBytes(File(), EncodeSettingsText("A=1\rB=2\nC=3\r\nTop=4"));
    const auto store = LoadSettingsFile(File());
    ASSERT_TRUE(store.has_value());
    EXPECT_EQ(store->Lines(), (LineList{"A=1", "B=2", "C=3", "Top=4"}));
}

// A missing file gives no store at all, not an empty one.
TEST_F(SettingsFileTest, MissingFileGivesNothing) {
    EXPECT_FALSE(LoadSettingsFile(File()).has_value());
}

// An empty file is the one text naming no setting that still gives a store, and that store has no
// lines.
TEST_F(SettingsFileTest, EmptyFileGivesAnEmptyStore) {
    WriteBytes(File(), "");
    const auto store = LoadSettingsFile(File());
    ASSERT_TRUE(store.has_value());
    EXPECT_TRUE(store->Lines().empty());
}

TEST_F(SettingsFileTest, DamagedValuesKeepDefaultsAndNothingElseIsLost) {
    // "Left=far" and the empty "Top=" are refused, so both keep their defaults. After writing,
    // Left, Top and TTS are rewritten in place and the Note line is kept. The switches that had no
    // key read off, so they are appended as 0 after the existing lines.
    WriteBytes(File(), EncodeSettingsText("Left=far\r\nNote=keep me\r\nTop=\r\nTTS=1\r\n"));
    auto store = LoadSettingsFile(File());
    ASSERT_TRUE(store.has_value());
    const Settings settings = ReadSettings(*store);
    EXPECT_EQ(settings.left, Settings{}.left);
    EXPECT_EQ(settings.top, Settings{}.top);
    EXPECT_TRUE(settings.tts);
    WriteSettings(*store, settings);
    ASSERT_TRUE(SaveSettingsFile(File(), *store));
    EXPECT_EQ(LoadSettingsFile(File())->Lines(),
              (LineList{"Left=19", "Note=keep me", "Top=7", "TTS=1", "HintDelay=0", "FontBold=0",
                        "FontBoldChn=0", "Music=0", "BlockSkin=0", "WordLib=-1"}));
}

// Random bytes, plain text or a file scrambled with another key decode to lines that name
// none of the settings: the file reads as unreadable, so nobody writes over it.
TEST_F(SettingsFileTest, TextNamingNoSettingGivesNothing) {
    // The first text is plain and even holds a real setting name, which shows the check runs on
    // the decoded lines, not on the raw bytes. The streamed bytes name the failing row.
    for (const std::string bytes : {std::string("Left=5\r\nthis file was never scrambled\r\n"),
                                    std::string("\x00\xFF\x80Q", 4),
                                    EncodeSettingsText("Note=keep me\r\nnot a setting\r\n")}) {
        WriteBytes(File(), bytes);
        EXPECT_FALSE(LoadSettingsFile(File()).has_value()) << bytes;
    }
}

TEST_F(SettingsFileTest, OneSettingNameInAnyCaseIsEnough) {
    // A lower-case name with a value that does not parse is still enough for the file to count as
    // read.
    WriteBytes(File(), EncodeSettingsText("Note=keep me\r\nwordlib=x\r\n"));
    EXPECT_TRUE(LoadSettingsFile(File()).has_value());
}

TEST_F(SettingsFileTest, FailedSaveIsReported) {
    // A directory standing at the file's path makes the write fail, and SaveSettingsFile reports
    // it by returning false.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(SaveSettingsFile(File(), SettingsStore({"A=1"})));
}

}  // namespace
}  // namespace glossimo
