// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace glossimo {

// `glossimo --import FILE... [--name NAME]`: word lists imported as libraries from the
// command line, without a window (see CommandLine.h).
struct ImportCommand {
    std::vector<std::filesystem::path> files = {};
    QString name = {};  // empty: each file's base name
};

// Imports every file into `workDir`/Lib and prints one UTF-8 line per file on `out` (failed
// files on `err`). 0 when every file was imported, or its pairs were found in a library already;
// 1 when one was refused, could not be read, held no pair or could not be saved. With a `terminal`
// (stderr when it is one), a line there shows the file and phase under way,
// "（1/2）正在读取：a.csv", and is cleared before each report line; without one nothing else is
// printed.
int RunImportCommand(const ImportCommand& command, const std::filesystem::path& workDir,
                     std::ostream& out, std::ostream& err, std::ostream* terminal = nullptr);

}  // namespace glossimo
