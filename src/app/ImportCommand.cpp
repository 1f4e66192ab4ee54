// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportCommand.h"

#include <QString>
#include <ostream>

#include "game/texts/ImportReport.h"
#include "library/WordLibrary.h"
#include "library/import/LibraryImport.h"

namespace glossimo {
namespace {
// Back to the line's start, and the line emptied.
constexpr const char* kClearLine = "\r\x1b[K";

// Starts with a carriage return and a line clear, and ends without a newline, so each call
// overwrites the previous phase; the flush shows it at once.
void ShowPhase(std::ostream& terminal, std::size_t number, std::size_t total, ImportPhase phase,
               const std::filesystem::path& file) {
    terminal << kClearLine << "（" << number << "/" << total << "）"
             << ImportPhaseLine(phase, file).toStdString() << std::flush;
}
}  // namespace

int RunImportCommand(const ImportCommand& command, const std::filesystem::path& workDir,
                     std::ostream& out, std::ostream& err, std::ostream* terminal) {
    // Becomes 1 at the first failed file, but the loop still imports the remaining files.
    int result = 0;
    const std::size_t total = command.files.size();
    Catalogue catalogue(workDir / kLibraryFolder);
    for (std::size_t at = 0; at < total; ++at) {
        const std::filesystem::path& file = command.files[at];
        // Numbers the files from 1: the file at index 0 shows as (1/total).
        const auto onPhase = [&](ImportPhase phase) {
            if (terminal != nullptr) ShowPhase(*terminal, at + 1, total, phase, file);
        };
        ReadImport read = ReadForImport(file, {onPhase, {}, {}});
        // The writing phase is shown only for a read that can be written, just before WriteImport
        // runs.
        if (read.outcome.status == ImportOutcome::Status::Imported) onPhase(ImportPhase::Writing);
        const ImportOutcome outcome = WriteImport(catalogue, file, command.name, std::move(read));
        // Clears the phase line so the report line starts on an empty line.
        if (terminal != nullptr) *terminal << kClearLine << std::flush;
        const bool failed = ImportFailed(outcome);
        (failed ? err : out) << ImportReportLine(outcome, file, /*withReasons=*/true).toStdString()
                             << "\n";
        if (failed) result = 1;
    }
    return result;
}

}  // namespace glossimo
