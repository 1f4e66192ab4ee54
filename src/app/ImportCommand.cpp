#include "app/ImportCommand.h"

#include <QString>
#include <ostream>

#include "common/Gbk.h"
#include "game/ImportReport.h"
#include "library/WordLibrary.h"
#include "library/import/LibraryImport.h"

namespace glossimo {
namespace {
std::string Utf8(const std::string& coreText) {
    return GbkToUnicode(coreText).toStdString();
}
}  // namespace

int RunImportCommand(const ImportCommand& command, const std::filesystem::path& workDir,
                     std::ostream& out, std::ostream& err) {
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
