#include "app/ImportCommand.h"

#include <QString>
#include <algorithm>
#include <ostream>
#include <string_view>

#include "common/Gbk.h"
#include "game/ImportReport.h"
#include "library/WordLibrary.h"
#include "library/import/LibraryImport.h"

namespace glossimo {
namespace {
constexpr std::string_view kUsage = "usage: glossimo --import FILE... [--name NAME]";

std::string Utf8(const std::string& coreText) {
    return GbkToUnicode(coreText).toStdString();
}
}  // namespace

std::optional<ImportCommand> ParseImportCommand(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--import") == arguments.end()) {
        return std::nullopt;
    }
    ImportCommand command;
    for (size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--import") continue;
        if (argument == "--name" && i + 1 < arguments.size()) {
            command.name = UnicodeToGbk(QString::fromLocal8Bit(arguments[++i]));
        } else if (argument.starts_with('-')) {
            command.error = "wrong option: " + std::string(argument);
        } else {
            command.files.emplace_back(argument);
        }
    }
    if (command.error.empty() && command.files.empty()) command.error = "no file to import";
    return command;
}

int RunImportCommand(const ImportCommand& command, const std::filesystem::path& workDir,
                     std::ostream& out, std::ostream& err) {
    if (!command.error.empty()) {
        err << command.error << "\n" << kUsage << "\n";
        return 2;
    }
    int result = 0;
    for (const std::filesystem::path& file : command.files) {
        const ImportOutcome outcome = ImportLibrary(workDir / kLibraryFolder, file, command.name);
        const bool imported = outcome.status == ImportOutcome::Status::Imported;
        (imported ? out : err) << Utf8(ImportReportLine(outcome, file, /*withReasons=*/true))
                               << "\n";
        if (!imported) result = 1;
    }
    return result;
}

}  // namespace glossimo
