#include "PlayerFolder.h"

#include <fstream>
#include <stdexcept>

#include "common/Gbk.h"
#include "settings/SettingsStore.h"

namespace glossimo::test {
namespace {

std::string GbkLines(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const std::string& line : utf8Lines) bytes += Utf8ToGbk(line) + "\r\n";
    return bytes;
}

std::filesystem::path LibFolder() {
    return "Lib";
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

PlayerFolder::PlayerFolder(std::filesystem::path root) : root_(std::move(root)) {
    std::filesystem::create_directories(root_ / LibFolder());
}

std::filesystem::path PlayerFolder::LibFile(std::string_view name) const {
    return root_ / LibFolder() / GbkFileName(Utf8ToGbk(std::string(name) + ".ini"));
}

void PlayerFolder::WriteCatalogue(const std::vector<std::string>& names) const {
    WriteFile(LibFolder() / GbkFileName(Utf8ToGbk("词库列表.ini")), GbkLines(names));
}

void PlayerFolder::WriteLibrary(std::string_view name,
                                const std::vector<std::string>& lines) const {
    WriteBytes(LibFile(name), GbkLines(lines));
}

void PlayerFolder::WriteSettings(const Settings& settings) const {
    SettingsStore store;
    glossimo::WriteSettings(store, settings);
    if (!SaveSettingsFile(root_ / kSettingsFileName, store)) {
        throw std::runtime_error("cannot write the settings in " + root_.string());
    }
}

void PlayerFolder::WriteFile(const std::filesystem::path& relative, std::string_view bytes) const {
    WriteBytes(root_ / relative, bytes);
}

std::vector<std::string> PlayerFolder::NumberedLines(int count, int first) {
    std::vector<std::string> lines;
    for (int n = first; n < first + count; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        lines.push_back("word" + number + "/意思" + number);
    }
    return lines;
}

}  // namespace glossimo::test
