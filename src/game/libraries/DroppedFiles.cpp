// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/libraries/DroppedFiles.h"

#include <algorithm>

#include "game/setup/LibraryList.h"
#include "game/texts/ImportReport.h"
#include "game/texts/Messages.h"

namespace glossimo {
namespace {
// Progress counts kStepsPerFile steps for each file: the first half while its bytes are read,
// the second while they are decoded, each moving with the bytes read or unpacked.
constexpr int kStepsPerFile = 1000;

int StepWithinFile(ImportPhase phase, qint64 done, qint64 total) {
    const int start = phase == ImportPhase::Reading ? 0 : kStepsPerFile / 2;
    if (total <= 0) return start;
    return start + static_cast<int>(std::min(done, total) * (kStepsPerFile / 2) / total);
}

// The watch of the file `at` of `total`: tells its progress, and stops its reading once the
// player cancels.
ImportWatch WatchOf(WorkProgress& progress, int at, int total, const std::filesystem::path& file,
                    ImportPhase& phase) {
    const auto step = [&progress, at, total, &file, &phase](qint64 done, qint64 of) {
        progress.Step(at * kStepsPerFile + StepWithinFile(phase, done, of), total * kStepsPerFile,
                      ImportPhaseLine(phase, file));
    };
    return {[step, &phase](ImportPhase started) {
                phase = started;
                step(0, 0);
            },
            step, [&progress] { return progress.Cancelled(); }};
}

// Reads every file through the long-work port; nothing when the player cancelled.
std::optional<std::vector<ReadImport>> ReadFiles(GameContext& game,
                                                 const std::vector<std::filesystem::path>& files) {
    std::vector<ReadImport> read(files.size());
    const int total = static_cast<int>(files.size());
    const bool finished =
        game.ports.longWork.Run(Texts().importProgressTitle, [&](WorkProgress& progress) {
            for (int at = 0; at < total && !progress.Cancelled(); ++at) {
                const std::filesystem::path& file = files[static_cast<std::size_t>(at)];
                ImportPhase phase = ImportPhase::Reading;
                read[static_cast<std::size_t>(at)] =
                    ReadForImport(file, WatchOf(progress, at, total, file, phase));
            }
        });
    if (!finished) return std::nullopt;
    return read;
}

// The message area shows one colour at a time: the lines of the files that gave a library show
// there in the information colour, and the failures then follow in an error box; when every file
// failed, their lines take the message area in the error colour.
void ShowReport(GameContext& game, const QStringList& done, const QStringList& failed) {
    const QString lineBreak = QStringLiteral("\r\n");
    if (done.isEmpty() && !failed.isEmpty()) {
        game.ShowError(failed.join(lineBreak));
        return;
    }
    game.ShowInfo(done.join(lineBreak));
    if (!failed.isEmpty()) game.ports.dialogs.ErrorBox(failed.join(lineBreak));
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
    QStringList done;
    QStringList failed;
    QString chosen;
    for (std::size_t at = 0; at < files.size(); ++at) {
        const ImportOutcome outcome =
            WriteImport(game.catalogue, files[at], {}, std::move((*read)[at]));
        const QString line = ImportReportLine(outcome, files[at], /*withReasons=*/false);
        if (ImportFailed(outcome)) {
            failed.append(line);
        } else {
            done.append(line);
            chosen = outcome.library;
        }
    }
    if (!chosen.isEmpty()) ShowLibraryList(game, chosen);
    ShowReport(game, done, failed);
}

}  // namespace glossimo
