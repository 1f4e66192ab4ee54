// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the scrambled settings file the end-to-end game starts with: the first library
// chosen (or the one at the given index of the catalogue), the window in the screen's top-left
// corner, no delay before a pair vanishes, and no speech or music; with a library name and a
// count, that library is the word book with so many new words a day.
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/WordBookSetting.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <Config.ini> [library index [word book] [new words]]\n",
                     argv[0]);
        return 2;
    }
    glossimo::Settings settings;
    settings.left = 0;
    settings.top = 0;
    settings.hintDelay = false;
    settings.tts = false;
    settings.music = false;
    settings.wordLib = argc >= 3 ? std::atoi(argv[2]) : 0;
    glossimo::SettingsStore store;
    glossimo::WriteSettings(store, settings);
    if (argc == 5) {
        glossimo::WriteWordBook(
            store, glossimo::WordBookPlan{QString::fromUtf8(argv[3]), std::atoi(argv[4])});
    }
    return glossimo::SaveSettingsFile(argv[1], store) ? 0 : 1;
}
