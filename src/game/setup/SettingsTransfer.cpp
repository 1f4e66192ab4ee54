// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/SettingsTransfer.h"

#include "common/UnreadableFile.h"
#include "game/setup/OptionSwitches.h"
#include "game/setup/SetupControls.h"
#include "game/texts/Messages.h"
#include "settings/Settings.h"

namespace glossimo {
namespace {
// A new player starts on the catalogue's first library, so that the start button leads
// straight into play; the catalogue load selects it from the store.
Settings FirstStartSettings() {
    Settings first;
    first.wordLib = 0;
    return first;
}

Settings CreateSettingsFile(GameContext& game) {
    game.ports.dialogs.InfoBox(Texts().settingsCreated);
    game.ShowInfo(Texts().firstStartHint);
    const Settings first = FirstStartSettings();
    WriteSettings(game.settingsStore, first);
    SaveSettingsFile(game.SettingsFile(), game.settingsStore);
    return first;
}

Settings ReadStoredSettings(GameContext& game) {
    std::optional<SettingsStore> loaded = LoadSettingsFile(game.SettingsFile());
    game.settingsUnread = PresentButUnreadable(game.SettingsFile(), loaded);
    if (game.settingsUnread) return Settings{};
    if (!loaded) return CreateSettingsFile(game);
    game.settingsStore = std::move(*loaded);
    return ReadSettings(game.settingsStore);
}

// A file that could not be read at start-up may hold a player's settings that nobody has
// seen: it is written only once it reads (its lines then take the controls' state) or is gone.
bool ReloadIfUnread(GameContext& game) {
    if (!game.settingsUnread) return true;
    std::optional<SettingsStore> loaded = LoadSettingsFile(game.SettingsFile());
    if (!loaded) return !PresentButUnreadable(game.SettingsFile(), loaded);
    game.settingsStore = std::move(*loaded);
    game.settingsUnread = false;
    return true;
}

void ApplyOption(GameContext& game, bool shown, bool stored, void (*toggle)(GameContext&, bool)) {
    if (shown != stored) toggle(game, stored);
}

void ApplyOptions(GameContext& game, const Settings& stored) {
    const Options& shown = game.setup.options;
    ApplyOption(game, shown.hintDelay, stored.hintDelay, ToggleHintDelay);
    ApplyOption(game, shown.fontBold, stored.fontBold, ToggleFontBold);
    ApplyOption(game, shown.fontBoldChn, stored.fontBoldChn, ToggleFontBoldChn);
    ApplyOption(game, shown.tts, stored.tts, ToggleSpeech);
    ApplyOption(game, shown.music, stored.music, ToggleMusic);
}

// Before the options, so that speech switched on by them opens with the stored voice.
void ApplyVoice(GameContext& game, const QString& voice) {
    game.setup.options.voice = voice;
    game.speech.UseVoice(voice);
}

void ApplySkin(GameContext& game, int skin) {
    game.setup.options.blockSkin = skin >= 0 && skin <= 2 ? skin : -1;
    game.ports.view.UseSkin(skin);
}

Settings ShownSettings(const GameContext& game) {
    const WindowPosition position = game.ports.view.CurrentWindowPosition();
    const Options& options = game.setup.options;
    Settings shown;
    shown.left = position.left;
    shown.top = position.top;
    shown.hintDelay = options.hintDelay;
    shown.fontBold = options.fontBold;
    shown.fontBoldChn = options.fontBoldChn;
    shown.tts = options.tts;
    shown.music = options.music;
    shown.blockSkin = options.blockSkin;
    shown.wordLib = game.setup.libraryIndex;
    shown.voice = options.voice;
    return shown;
}
}  // namespace

void LoadSettings(GameContext& game) {
    game.settingsLoaded = false;
    const Settings stored = ReadStoredSettings(game);
    ApplyVoice(game, stored.voice);
    ApplyOptions(game, stored);
    game.ports.view.SetCaption(Texts().caption);
    ApplySkin(game, stored.blockSkin);
    SelectLibrary(game.setup, stored.wordLib);
    game.ShowSetup();
    game.settingsLoaded = true;
    game.ports.view.MoveWindow({stored.left, stored.top});
}

void SaveSettings(GameContext& game) {
    if (!ReloadIfUnread(game)) {
        game.ports.dialogs.ErrorBox(Texts().settingsSaveFailed);
        return;
    }
    WriteSettings(game.settingsStore, ShownSettings(game));
    if (!SaveSettingsFile(game.SettingsFile(), game.settingsStore)) {
        game.ports.dialogs.ErrorBox(Texts().settingsSaveFailed);
    }
}

}  // namespace glossimo
