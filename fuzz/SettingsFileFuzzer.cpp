// SPDX-License-Identifier: GPL-3.0-or-later
// Config.ini as read at start-up: the hexadecimal armour, the unscrambling, the test that the
// file is ours, the name=value store and the nine settings read from it, then written back as
// the game does at exit.
#include "FuzzCheck.h"
#include "InputFile.h"
#include "common/LineList.h"
#include "settings/Settings.h"
#include "settings/SettingsCipher.h"
#include "settings/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    using fuzz::Require;
    const std::string text = DecodeSettingsText(fuzz::InputBytes(data, size));
    Require(text.size() == size / 2, "the armour halves the length");
    Require(DecodeSettingsText(EncodeSettingsText(text)) == text, "scrambling is undone exactly");

    static const fuzz::InputFile input(kSettingsFileName);
    std::optional<SettingsStore> loaded =
        LoadSettingsFile(input.Write(fuzz::InputBytes(data, size)));
    if (!loaded) return 0;
    Require(loaded->Lines() == SplitLines(text), "a loaded file keeps every line");
    SettingsStore& store = *loaded;
    const Settings settings = ReadSettings(store);
    WriteSettings(store, settings);
    Require(ReadSettings(store) == settings, "written settings read back the same");

    const std::string saved = EncodeSettingsText(JoinLines(store.Lines()));
    Require(SplitLines(DecodeSettingsText(saved)) == store.Lines(), "the saved file loads back");
    return 0;
}
