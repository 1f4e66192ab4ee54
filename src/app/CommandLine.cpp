// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <ostream>

#include "common/Release.h"

namespace glossimo {
namespace {
// Printed on `err` after the error text of every Wrong command.
constexpr const char* kUsage = "usage: glossimo --import FILE... [--name NAME]";

// The options are built afresh by both ReadCommandLine and PrintCommandLineText, and Describe must
// add them to a parser before isSet or value can be asked of them. --import is a flag without a
// value: the files come as positional arguments.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help."};
    QCommandLineOption version{{"v", "version"}, "Show the game's release."};
    QCommandLineOption import{"import",
                              "Import the word lists FILE... as new libraries, without a window."};
    QCommandLineOption name{"name", "The new library's name (default: the file's name).", "NAME"};
};

// Shared by reading and by printing the help, so the help lists exactly the options that are
// parsed.
void Describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription("Glossimo, an English vocabulary game.");
    parser.addOptions({options.help, options.version, options.import, options.name});
    parser.addPositionalArgument("FILE", "A word list: text, CSV, KVTML, .xlsx or .ods.",
                                 "[FILE...]");
}

CommandLine Wrong(const QString& what) {
    return {CommandLine::Action::Wrong, {}, what.toStdString()};
}

// Called only once --import is set. An argument "a.csv" started from /home/x becomes
// /home/x/a.csv; an absolute argument stays as it is, because std::filesystem's / keeps an
// absolute right-hand side. The name stays empty without --name, and the action keeps its default,
// Import.
CommandLine ImportFrom(const QCommandLineParser& parser, const Options& options,
                       const std::filesystem::path& startFolder) {
    if (parser.positionalArguments().isEmpty()) return Wrong("no file to import");
    CommandLine command;
    for (const QString& file : parser.positionalArguments()) {
        command.import.files.push_back(startFolder / std::filesystem::path(file.toStdString()));
    }
    command.import.name = parser.value(options.name);
    return command;
}
}  // namespace

std::optional<CommandLine> ReadCommandLine(const QStringList& arguments,
                                           const std::filesystem::path& startFolder) {
    QCommandLineParser parser;
    const Options options;
    Describe(parser, options);
    const bool understood = parser.parse(arguments);
    // The parse result is checked only after this test, so an option the parser does not know,
    // such as Qt's -platform, with none of the three given, starts the game instead of failing.
    const bool asked =
        parser.isSet(options.import) || parser.isSet(options.help) || parser.isSet(options.version);
    if (!asked) return std::nullopt;
    if (!understood) return Wrong(parser.errorText());
    // Help wins over version and import when several are given.
    if (parser.isSet(options.help)) return CommandLine{CommandLine::Action::ShowHelp};
    if (parser.isSet(options.version)) {
        return CommandLine{
            CommandLine::Action::ShowVersion, {}, "glossimo " + std::string(kRelease) + "\n"};
    }
    return ImportFrom(parser, options, startFolder);
}

// The help text is not stored in the command, so it is built again from a fresh parser here.
int PrintCommandLineText(const CommandLine& command, std::ostream& out, std::ostream& err) {
    if (command.action == CommandLine::Action::Wrong) {
        err << command.text << "\n" << kUsage << "\n";
        return 2;
    }
    if (command.action == CommandLine::Action::ShowHelp) {
        QCommandLineParser parser;
        const Options options;
        Describe(parser, options);
        out << parser.helpText().toStdString();
        return 0;
    }
    out << command.text;
    return 0;
}

QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    // Arguments are read in the locale's encoding.
    for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace glossimo
