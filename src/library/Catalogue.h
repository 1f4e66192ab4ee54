// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/TextFile.h"

namespace glossimo {

// The catalogue, Lib/词库列表.ini: one library name per line, GBK or UTF-8 (see TextFile.h),
// decoded when read; a line left unchanged is written back with the bytes it was read from.
// It is read once and kept; it is read again only when asked (Reload), or before a change when
// the file changed since (Refresh), so that a line another program added is never written over.
class Catalogue {
  public:
    explicit Catalogue(std::filesystem::path libFolder);

    const std::filesystem::path& LibraryFolder() const { return libFolder_; }
    std::filesystem::path File() const;

    // Reads the file. False when it is missing or unreadable; the names are then empty.
    bool Reload();
    // Reads the file unless the last read succeeded and the file has not changed since.
    bool Refresh();
    // The names of the last read that succeeded; empty when it failed.
    QStringList Names() const;

    // The index of the last line naming `name` (surrounding spaces aside); nothing when none.
    std::optional<int> Find(const QString& name) const;

    // "name", "name (2)", "name (3)"...: the first that no catalogue line, library file or name
    // the game writes itself (see IsReservedLibraryName) holds. `wished` is cut so that the
    // suffix fits kLibraryNameBytes as well. Nothing, with the system's reason in `problem`,
    // when the library folder cannot be checked.
    std::optional<QString> FreeName(const QString& wished, std::string& problem) const;

    // Appends `name` as the last line unless a line already names it (surrounding spaces
    // aside); a missing catalogue is created, an existing one keeps its encoding. Refreshes
    // first. False when the file is present but unreadable (see PresentButUnreadable), or
    // cannot be written; the names are then as the file holds them.
    bool Add(const QString& name);

  private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    std::optional<Stamp> CurrentStamp() const;

    std::filesystem::path libFolder_;
    std::optional<TextDocument> text_;  // nothing before the first read and after a failed one
    std::optional<Stamp> readStamp_;
};

// A library's name takes at most this many bytes in UTF-8, " (2)" included: with ".ini" and
// the temporary file's suffix it stays below the 255 bytes a file name may take.
inline constexpr std::size_t kLibraryNameBytes = 240;

// The longest start of `name` whose UTF-8 form, with `suffix`, fits kLibraryNameBytes, spaces
// and dots left at the cut taken off, then `suffix`.
QString CutToFit(const QString& name, const QString& suffix);

}  // namespace glossimo
