// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string_view>

namespace glossimo {

// Word libraries live in the folder "Lib" of the working directory.
inline constexpr const char* kLibraryFolder = "Lib";

// A library line split at its first "/": nothing is trimmed; a line without "/" gives an
// empty word and the whole line as the meaning.
struct WordPair {
    QString word;
    QString meaning;
    friend bool operator==(const WordPair&, const WordPair&) = default;
};

WordPair SplitWordPair(const QString& line);
// The library line "word/meaning": SplitWordPair gives the pair back when the word holds no "/".
QString JoinWordPair(const WordPair& pair);

// Lib/<trimmed name>.ini. Nothing when the trimmed name is empty or would lead out of Lib
// (an absolute name, or one with "/", "\" or ".." parts).
std::optional<std::filesystem::path> LibraryFilePath(const std::filesystem::path& libFolder,
                                                     const QString& catalogueName);

// Library files are GBK or UTF-8 (see TextFile.h); their lines are decoded whatever the
// file's encoding.

// The lines of the library file; nothing when the name is unsafe or the file unreadable.
std::optional<QStringList> LoadWordLibrary(const std::filesystem::path& libFolder,
                                           const QString& catalogueName);

// Whether Lib/临时词库.ini is there (readable or not).
bool TemporaryLibraryExists(const std::filesystem::path& libFolder);
// Its catalogue name, "临时词库".
QString TemporaryLibraryName();

// Writes the lines to Lib/临时词库.ini as GBK (see SaveTextDocument), replacing it; false when
// the write failed.
bool SaveTemporaryLibrary(const std::filesystem::path& libFolder, const QStringList& lines);

}  // namespace glossimo
