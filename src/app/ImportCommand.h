#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace glossimo {

// `glossimo --import FILE... [--name NAME]`: word lists imported as libraries from the
// command line, without a window.
struct ImportCommand {
    std::vector<std::filesystem::path> files = {};
    std::string name = {};   // core text; empty: each file's base name
    std::string error = {};  // UTF-8; not empty when the arguments are wrong
};

// Nothing when the arguments ask for no import (the game starts as usual). Read before any
// application object exists, so that an import never opens a window.
std::optional<ImportCommand> ParseImportCommand(int argc, char** argv);

// Imports every file into `workDir`/Lib and prints one UTF-8 line per file on `out` (failed
// files on `err`). 0 when every file was imported; 1 when one could not be read, held no
// pair or could not be saved; 2 for wrong arguments.
int RunImportCommand(const ImportCommand& command, const std::filesystem::path& workDir,
                     std::ostream& out, std::ostream& err);

}  // namespace glossimo
