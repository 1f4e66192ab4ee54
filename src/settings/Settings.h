// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/SettingsStore.h"

namespace glossimo {

inline constexpr const char* kSettingsFileName = "Config.ini";

// The stored settings; the defaults are the state a new player starts with.
struct Settings {
    int left = 19;
    int top = 7;
    bool hintDelay = true;
    bool fontBold = true;
    bool fontBoldChn = true;
    bool tts = false;
    bool music = true;
    int blockSkin = 0;
    int wordLib = -1;
    // The read-aloud voice by name; empty for the engine's default. Config.ini holds it as GBK
    // bytes, as it holds every text; the engine names voices in UTF-8.
    QString voice;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// On/off keys are on exactly when their value is "1" (a missing key reads as off). An integer
// key that is missing or not a decimal integer keeps its default. Voice, which files written
// before it existed lack, reads as empty when missing.
Settings ReadSettings(const SettingsStore& store);
// Sets the keys in the order Left, Top, HintDelay, FontBold, FontBoldChn, TTS, Music,
// BlockSkin, WordLib, then Voice once the player has chosen one (a stored value is never
// empty).
void WriteSettings(SettingsStore& store, const Settings& settings);

// Reads and unscrambles the file; nothing when it cannot be read (missing included) or when
// a non-empty file names none of the settings (it is no settings file of ours).
std::optional<SettingsStore> LoadSettingsFile(const std::filesystem::path& file);
// Scrambles and writes the file atomically; false when the write failed.
bool SaveSettingsFile(const std::filesystem::path& file, const SettingsStore& store);

}  // namespace glossimo
