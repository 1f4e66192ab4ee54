#include "LargeLibrary.h"

#include <cstdio>
#include <stdexcept>

#include "common/FileIo.h"
#include "common/Gbk.h"
#include "settings/Settings.h"

namespace glossimo::bench {
namespace {
std::string LibraryBytes() {
    const std::string meaning = Utf8ToGbk("意思");
    const std::string note = Utf8ToGbk("，解释");
    std::string bytes;
    char number[16];
    for (int n = 0; n < LargeLibrary::kLines; ++n) {
        std::snprintf(number, sizeof number, "%06d", n);
        bytes += "word" + std::string(number) + " / " + meaning + number + note + "\r\n";
    }
    return bytes;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    if (!WriteFileAtomically(file, bytes))
        throw std::runtime_error("cannot write " + file.string());
}
}  // namespace

const LargeLibrary& LargeLibrary::Get() {
    static const LargeLibrary library;
    return library;
}

LargeLibrary::LargeLibrary() {
    std::filesystem::create_directories(LibFolder());
    Write(File(), LibraryBytes());
    Write(LibFolder() / GbkFileName(Utf8ToGbk("词库列表.ini")), std::string(kName) + "\r\n");
    SettingsStore store;
    Settings settings;
    settings.music = false;
    settings.wordLib = 0;
    WriteSettings(store, settings);
    if (!SaveSettingsFile(WorkDir() / kSettingsFileName, store)) {
        throw std::runtime_error("cannot write the settings");
    }
}

}  // namespace glossimo::bench
