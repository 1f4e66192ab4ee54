#include "game/DroppedFiles.h"

#include "game/CatalogueReload.h"
#include "game/ImportReport.h"
#include "game/Messages.h"

namespace glossimo {

void ImportDroppedFiles(GameContext& game, const std::vector<std::filesystem::path>& files) {
    if (game.state.running) {
        game.ShowError(Texts().importRefused);
        return;
    }
    std::string report;
    bool allImported = true;
    std::string lastImported;
    for (const std::filesystem::path& file : files) {
        const ImportOutcome outcome = ImportLibrary(game.LibraryFolder(), file, {});
        if (!report.empty()) report += "\r\n";
        report += ImportReportLine(outcome, file, /*withReasons=*/false);
        allImported = allImported && outcome.status == ImportOutcome::Status::Imported;
        if (outcome.status == ImportOutcome::Status::Imported) lastImported = outcome.library;
    }
    if (!lastImported.empty()) ReloadCatalogue(game, lastImported);
    if (allImported) {
        game.ShowInfo(report);
    } else {
        game.ShowError(report);
    }
}

}  // namespace glossimo
