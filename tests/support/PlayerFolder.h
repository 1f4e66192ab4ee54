// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

#include "settings/Settings.h"

namespace glossimo::test {

// A player's folder as the game finds it, written for a test or a benchmark: the catalogue and
// the word libraries in Lib (GBK, every line ended by CR LF, as the game's own files are) and
// the settings. Names and lines are given as text. Files are written with the standard library,
// so that the code under test never checks itself; a write that fails throws
// std::runtime_error, which fails the test or stops the benchmark.
class PlayerFolder {
  public:
    // Creates the folder and its Lib.
    explicit PlayerFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // Lib/<name>.ini, under the UTF-8 name the game stores it by.
    std::filesystem::path LibFile(const QString& name) const;

    // Lib/词库列表.ini, one name a line.
    void WriteCatalogue(const QStringList& names) const;
    // Lib/<name>.ini, one "word/meaning" line each.
    void WriteLibrary(const QString& name, const QStringList& lines) const;
    // Config.ini, as the game writes it.
    void WriteSettings(const Settings& settings) const;
    // Any file below the folder, with exactly these bytes.
    void WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;

    // "word01/意思01" ... `count` lines in order, from `first`.
    static QStringList NumberedLines(int count, int first = 1);

  private:
    std::filesystem::path root_;
};

}  // namespace glossimo::test
