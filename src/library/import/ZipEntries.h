// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "library/import/ImportWatch.h"
#include "library/import/ImportedWords.h"
#include "library/import/UnpackBudget.h"

namespace glossimo {

// The files inside zip bytes, unpacked in memory as they are read, all of them together within
// one UnpackBudget. An entry packed tighter than kPackingRatioLimit (past its first
// kRatioFreeBytes) is a bomb: reading it overspends the budget, whatever its header claims.
// The watch is asked to stop, and told the progress, every megabyte unpacked.
class ZipEntries {
  public:
    explicit ZipEntries(std::string_view zipBytes, const ImportWatch& watch = {});
    ~ZipEntries();
    ZipEntries(const ZipEntries&) = delete;
    ZipEntries& operator=(const ZipEntries&) = delete;

    // False when the bytes are no zip that can be listed.
    bool IsOpen() const;
    bool Has(const QString& name) const;
    // The unpacked bytes of the entry; nothing when it is missing, damaged, or past the budget.
    std::optional<QByteArray> Read(const QString& name);
    // The entry as a stream that unpacks as it is read, and fails once past the budget or
    // stopped; nothing when it is missing or cannot be opened. One entry is open at a time:
    // the stream must be gone before the next Open or Read.
    std::unique_ptr<QIODevice> Open(const QString& name);

    UnpackBudget& Budget();
    // Why the package must not be imported although it was read: UnpackedTooLarge once the
    // budget is overspent, Stopped once the watch asked to stop; nothing while all is well.
    std::optional<Refusal> Halt() const;

    struct Archive;

  private:
    std::unique_ptr<Archive> archive_;
};

}  // namespace glossimo
