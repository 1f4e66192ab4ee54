// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/ImportCommand.h"

namespace glossimo {

// What the arguments ask for besides starting the game: `--import FILE... [--name NAME]`,
// `--help` or `--version`.
struct CommandLine {
    enum class Action { Import, ShowHelp, ShowVersion, Wrong };
    Action action = Action::Import;
    ImportCommand import = {};  // the files already resolved against the starting folder
    std::string text = {};      // UTF-8: the version line or what is wrong
};

// Nothing when the arguments ask for none of these (the game starts, and Qt reads its own
// options such as -platform). Relative file names are resolved against `startFolder`, the
// folder the command was started from, before the game moves into the player's folder.
std::optional<CommandLine> ReadCommandLine(const QStringList& arguments,
                                           const std::filesystem::path& startFolder);

// Prints the help or the version on `out` (0), or what is wrong and the usage on `err` (2).
// The help names the program as the application object does: create that first.
int PrintCommandLineText(const CommandLine& command, std::ostream& out, std::ostream& err);

// The program's own arguments (argv[0] included) as the parser takes them.
QStringList ArgumentList(int argc, char** argv);

}  // namespace glossimo
