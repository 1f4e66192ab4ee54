/*
 * Imports dropped files in two passes: every file is read first under the long-work port, which
 * the player can cancel, and only when all reads finished is each written to the catalogue. Each
 * file adds one report line to the message area, in the error colour unless every file was
 * imported.
 */
#include "game/DroppedFiles.h"

#include "game/ImportReport.h"
#include "game/LibraryList.h"
#include "game/Messages.h"

namespace glossimo {
namespace {
// Reads every file through the long-work port; nothing when the player cancelled.
std::optional<std::vector<ReadImport>> ReadFiles(GameContext& game,
                                                 const std::vector<std::filesystem::path>& files) {
    // Sized up front so that each slot's index matches its file's; slots a cancel leaves unread
    // are never written.
    std::vector<ReadImport> read(files.size());
    const int total = static_cast<int>(files.size());
    const bool finished =
        game.ports.longWork.Run(Texts().importProgressTitle, [&](WorkProgress& progress) {
            // The cancel check falls between files, so a file whose read has begun is read to its
            // end.
            for (int at = 0; at < total && !progress.Cancelled(); ++at) {
                const std::filesystem::path& file = files[static_cast<std::size_t>(at)];
                read[static_cast<std::size_t>(at)] = ReadForImport(file, [&](ImportPhase phase) {
                    progress.Step(at, total, ImportPhaseLine(phase, file));
                });
            }
        });
    if (!finished) return std::nullopt;
    return read;
}
}  // namespace

void ImportDroppedFiles(GameContext& game, const std::vector<std::filesystem::path>& files) {
    if (game.state.running) {
        game.ShowError(Texts().importRefused);
        return;
    }
    std::optional<std::vector<ReadImport>> read = ReadFiles(game, files);
    if (!read) {
        game.ShowInfo(Texts().importCancelled);
        return;
    }
    QString report;
    bool allImported = true;
    QString lastImported;
    for (std::size_t at = 0; at < files.size(); ++at) {
        const ImportOutcome outcome =
            WriteImport(game.catalogue, files[at], {}, std::move((*read)[at]));
        // Lines are joined with CR LF, with no break before the first.
        if (!report.isEmpty()) report += QStringLiteral("\r\n");
        report += ImportReportLine(outcome, files[at], /*withReasons=*/false);
        allImported = allImported && outcome.status == ImportOutcome::Status::Imported;
        // Later successes overwrite earlier ones, so the library shown selected is the last
        // imported in the order dropped.
        if (outcome.status == ImportOutcome::Status::Imported) lastImported = outcome.library;
    }
    if (!lastImported.isEmpty()) ShowLibraryList(game, lastImported);
    if (allImported) {
        game.ShowInfo(report);
    } else {
        game.ShowError(report);
    }
}

}  // namespace glossimo
