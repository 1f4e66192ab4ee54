// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/ByteFields.h"
#include "common/FileIo.h"
#include "common/Gb18030.h"
#include "settings/SettingsCipher.h"

namespace glossimo {
namespace {
constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kHintDelay = "HintDelay";
constexpr std::string_view kFontBold = "FontBold";
constexpr std::string_view kFontBoldChn = "FontBoldChn";
constexpr std::string_view kTts = "TTS";
constexpr std::string_view kMusic = "Music";
constexpr std::string_view kBlockSkin = "BlockSkin";
constexpr std::string_view kWordLib = "WordLib";
constexpr std::string_view kVoice = "Voice";
// These ten names are what NamesAnySetting looks for; a loaded file that holds any one of them
// counts as a settings file.
constexpr std::string_view kKeys[] = {kLeft, kTop,   kHintDelay, kFontBold, kFontBoldChn,
                                      kTts,  kMusic, kBlockSkin, kWordLib,  kVoice};

bool ReadSwitch(const SettingsStore& store, std::string_view name) {
    // Only the exact text "1" is on, so "true" or " 1" reads as off.
    return store.Get(name) == "1";
}

// A missing, damaged or out-of-range value keeps the default, so one bad key never stops
// the rest of the settings from loading.
int ReadInteger(const SettingsStore& store, std::string_view name, int fallback) {
    return ParseInt32(store.Get(name)).value_or(fallback);
}

// The match ignores ASCII case, so "left=3" names a setting too.
bool NamesAnySetting(const SettingsStore& store) {
    return std::any_of(std::begin(kKeys), std::end(kKeys),
                       [&store](std::string_view key) { return store.Has(key); });
}

void WriteSwitch(SettingsStore& store, std::string_view name, bool on) {
    store.Set(name, on ? "1" : "0");
}

void WriteInteger(SettingsStore& store, std::string_view name, int value) {
    store.Set(name, std::to_string(value));
}
}  // namespace

Settings ReadSettings(const SettingsStore& store) {
    const Settings defaults;
    // Only the integer fields take their defaults from `defaults`. Each switch is set from its key
    // alone, so a missing Music key reads as off even though music defaults to on.
    Settings settings;
    settings.left = ReadInteger(store, kLeft, defaults.left);
    settings.top = ReadInteger(store, kTop, defaults.top);
    settings.hintDelay = ReadSwitch(store, kHintDelay);
    settings.fontBold = ReadSwitch(store, kFontBold);
    settings.fontBoldChn = ReadSwitch(store, kFontBoldChn);
    settings.tts = ReadSwitch(store, kTts);
    settings.music = ReadSwitch(store, kMusic);
    settings.blockSkin = ReadInteger(store, kBlockSkin, defaults.blockSkin);
    settings.wordLib = ReadInteger(store, kWordLib, defaults.wordLib);
    // A missing key gives empty bytes, which decode to an empty voice, the engine's default.
    settings.voice = DecodeGb18030(store.Get(kVoice));
    return settings;
}

void WriteSettings(SettingsStore& store, const Settings& settings) {
    // Set rewrites an existing line where it stands, so the order below only decides where newly
    // added keys are appended.
    WriteInteger(store, kLeft, settings.left);
    WriteInteger(store, kTop, settings.top);
    WriteSwitch(store, kHintDelay, settings.hintDelay);
    WriteSwitch(store, kFontBold, settings.fontBold);
    WriteSwitch(store, kFontBoldChn, settings.fontBoldChn);
    WriteSwitch(store, kTts, settings.tts);
    WriteSwitch(store, kMusic, settings.music);
    WriteInteger(store, kBlockSkin, settings.blockSkin);
    WriteInteger(store, kWordLib, settings.wordLib);
    // An empty voice writes nothing, so no Voice line is ever stored with an empty value.
    if (!settings.voice.isEmpty()) store.Set(kVoice, EncodeGb18030(settings.voice));
}

std::optional<SettingsStore> LoadSettingsFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return std::nullopt;
    // The hex text is unscrambled before it is split into name=value lines.
    SettingsStore store(SplitLines(DecodeSettingsText(*bytes)));
    // Random bytes, plain text or a file scrambled with another key name no setting; taking
    // them as settings would write over them at exit.
    if (!bytes->empty() && !NamesAnySetting(store)) return std::nullopt;
    // An empty file gets past the check above and gives an empty store, which ReadSettings turns
    // into all defaults.
    return store;
}

bool SaveSettingsFile(const std::filesystem::path& file, const SettingsStore& store) {
    // Writes the reverse of loading: the lines are joined, then mixed and hex-encoded.
    return WriteFileAtomically(file, EncodeSettingsText(JoinLines(store.Lines())));
}

}  // namespace glossimo
