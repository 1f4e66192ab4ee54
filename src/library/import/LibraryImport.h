// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "library/Catalogue.h"
#include "library/import/ImportWatch.h"
#include "library/import/ImportedWords.h"

namespace glossimo {

struct ImportOutcome {
    enum class Status {
        Imported,
        Unreadable,   // the file could not be read
        NoPairs,      // the file held no pair; nothing was written
        WriteFailed,  // the library or the catalogue could not be written; nothing was kept
        Refused,      // the file is no word list (see `refusal`); nothing was written
        NameFailed,   // the library folder could not be checked for a free name (see `problem`)
        AlreadyThere  // a library holds the same pairs (see `library`); nothing was written
    };
    Status status = Status::Imported;
    // The new library's name when imported; the library holding the same pairs when already
    // there.
    QString library;
    int pairs = 0;
    std::vector<SkippedLine> skipped;
    SourceLayout layout = SourceLayout::LibraryLines;
    int headerLines = 0;
    std::vector<int> otherEncodingLines;
    std::optional<Refusal> refusal;
    QString problem;  // the system's reason for NameFailed
};

// Imports the file `source` (see ImportWords) as a new library Lib/<name>.ini in library
// lines, GBK where every character fits (see SaveTextDocument), and appends the name to the
// catalogue. `name` is the wished-for name; empty takes the file's base name.
// The name is cleaned (see CleanLibraryName) and made free (see Catalogue::FreeName). A file
// over kImportBytesLimit, over kImportPairsLimit pairs, or no word list at all is refused; a
// library folder that cannot be checked fails with the system's reason. A file whose pairs a
// library of the catalogue holds already, in any order, is not imported again (see
// LibraryWithSameLines). Nothing is written unless the import succeeds.
ImportOutcome ImportLibrary(const std::filesystem::path& libFolder,
                            const std::filesystem::path& source, const QString& name);

// A file read and decoded for import, not yet written.
struct ReadImport {
    ImportOutcome outcome;  // Imported means "ready to write"
    std::vector<WordPair> pairs;
};

// The reading half of ImportLibrary: touches no library file nor the catalogue, so it may
// run on another thread. `watch` hears Reading and Decoding as each starts and the bytes read
// or unpacked within each, and may stop the reading (the file is then refused as Stopped).
// Any file is read up to one byte past kImportBytesLimit, never further.
ReadImport ReadForImport(const std::filesystem::path& source, const ImportWatch& watch = {});
// The writing half of ImportLibrary, for a file that ReadForImport has read, into the
// catalogue's library folder. The catalogue is refreshed, not read again, so that a run of
// imports reads it once and leaves its names up to date.
ImportOutcome WriteImport(Catalogue& catalogue, const std::filesystem::path& source,
                          const QString& name, ReadImport read);

// Whether the import went wrong: it neither wrote the new library nor found its pairs there.
bool ImportFailed(const ImportOutcome& outcome);

// The name as the player sees it (see VisibleName: no control or format characters, no
// surrounding spaces of any kind), without what a file name cannot hold ("/", "\", ":", "*",
// "?", "\"", "<", ">", "|"), without surrounding dots, and cut to kLibraryNameBytes;
// "导入词库" when nothing is left.
QString CleanLibraryName(const QString& name);

}  // namespace glossimo
