// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargeLibrary.h"

#include <cstdio>

#include "PlayerFolder.h"
#include "common/Gb18030.h"
#include "settings/Settings.h"

namespace glossimo::bench {
namespace {
// Line n = 42 reads "word000042 / ", the meaning, "000042", the note and CRLF; the Chinese pieces
// are converted to GB18030 once, outside the loop.
std::string LibraryBytes() {
    const std::string meaning = Utf8ToGb18030("意思");
    const std::string note = Utf8ToGb18030("，解释");
    std::string bytes;
    char number[16];
    for (int n = 0; n < LargeLibrary::kLines; ++n) {
        std::snprintf(number, sizeof number, "%06d", n);
        bytes += "word" + std::string(number) + " / " + meaning + number + note + "\r\n";
    }
    return bytes;
}
}  // namespace

const LargeLibrary& LargeLibrary::Get() {
    static const LargeLibrary library;
    return library;
}

LargeLibrary::LargeLibrary() {
    const test::PlayerFolder player(WorkDir());
    // File() relative to WorkDir() is "Lib/large.ini"; the catalogue then lists only that library,
    // which wordLib = 0 selects.
    player.WriteFile(std::filesystem::relative(File(), WorkDir()), LibraryBytes());
    player.WriteCatalogue({kName});
    Settings settings;
    settings.music = false;
    settings.wordLib = 0;
    player.WriteSettings(settings);
}

}  // namespace glossimo::bench
