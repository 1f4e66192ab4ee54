// Writes the scrambled settings file the end-to-end game starts with: the first library
// chosen, the window in the screen's top-left corner, no delay before a pair vanishes, and no
// speech or music.
#include <cstdio>

#include "settings/Settings.h"
#include "settings/SettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Config.ini>\n", argv[0]);
        return 2;
    }
    glossimo::Settings settings;
    settings.left = 0;
    settings.top = 0;
    settings.hintDelay = false;
    settings.tts = false;
    settings.music = false;
    settings.wordLib = 0;
    glossimo::SettingsStore store;
    glossimo::WriteSettings(store, settings);
    return glossimo::SaveSettingsFile(argv[1], store) ? 0 : 1;
}
