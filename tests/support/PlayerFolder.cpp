// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFolder.h"

#include <fstream>
#include <stdexcept>

#include "common/Gb18030.h"
#include "settings/SettingsStore.h"

namespace glossimo::test {
namespace {

// Every line, the last one included, is encoded as GB18030 and ends in CRLF.
std::string GbkLines(const QStringList& lines) {
    std::string bytes;
    for (const QString& line : lines) bytes += EncodeGb18030(line) + "\r\n";
    return bytes;
}

// The game stores a library under the UTF-8 form of its name.
std::filesystem::path FileName(const QString& name) {
    // toStdString gives the name's UTF-8 bytes, which become the path's characters.
    return std::filesystem::path(name.toStdString());
}

std::filesystem::path LibFolder() {
    return "Lib";
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    // Opens the file in binary mode and truncates it, so earlier content is never kept.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Also throws when the file could not be opened, because the write then leaves the stream bad.
    if (!out.good()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Creates the root and its Lib folder when they are missing; existing folders are kept.
PlayerFolder::PlayerFolder(std::filesystem::path root) : root_(std::move(root)) {
    std::filesystem::create_directories(root_ / LibFolder());
}

// For example, the name "测试词库" gives root/Lib/测试词库.ini.
std::filesystem::path PlayerFolder::LibFile(const QString& name) const {
    return root_ / LibFolder() / FileName(name + ".ini");
}

void PlayerFolder::WriteCatalogue(const QStringList& names) const {
    WriteFile(LibFolder() / FileName(QStringLiteral("词库列表.ini")), GbkLines(names));
}

void PlayerFolder::WriteLibrary(const QString& name, const QStringList& lines) const {
    WriteBytes(LibFile(name), GbkLines(lines));
}

// Goes through SettingsStore, the same path the game uses, and throws when saving fails.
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

// Pads numbers to two digits and fills both placeholders with the same number: NumberedLines(3, 9)
// gives word09/意思09, word10/意思10 and word11/意思11.
QStringList PlayerFolder::NumberedLines(int count, int first) {
    QStringList lines;
    for (int n = first; n < first + count; ++n) {
        const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        lines.append(QStringLiteral("word%1/意思%1").arg(number));
    }
    return lines;
}

}  // namespace glossimo::test
