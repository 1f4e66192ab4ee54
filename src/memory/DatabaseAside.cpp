// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DatabaseAside.h"

#include <QFile>
#include <QFileInfo>

namespace glossimo {
namespace {
// SQLite names its side files by appending these to the database's name.
const QString kSideSuffixes[] = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                 QStringLiteral("-journal")};

// A name counts as taken when the file or any -wal, -shm or -journal name beside it exists, so
// moved side files never overwrite another's.
bool TakenWithSideFiles(const QString& path) {
    if (QFileInfo::exists(path)) return true;
    for (const QString& suffix : kSideSuffixes) {
        if (QFileInfo::exists(path + suffix)) return true;
    }
    return false;
}
}  // namespace

QString FreeAsideName(const QString& path) {
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString stem = file.absolutePath() + QLatin1Char('/') + file.completeBaseName();
    // Counts up without bound; for Memory.db with Memory.damaged-1.db taken, this yields
    // Memory.damaged-2.db, and a name without suffix gets none.
    for (int n = 1;; ++n) {
        QString candidate = stem + QStringLiteral(".damaged-%1").arg(n);
        if (!suffix.isEmpty()) candidate += QLatin1Char('.') + suffix;
        if (!TakenWithSideFiles(candidate)) return candidate;
    }
}

std::optional<QString> MoveDatabaseAside(const QString& path) {
    const QString aside = FreeAsideName(path);
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(path, aside)) return std::nullopt;
    // Side files move only after the database has; a failure here still returns nothing, though
    // the database already bears the new name.
    bool movedAll = true;
    for (const QString& suffix : kSideSuffixes) {
        if (QFileInfo::exists(path + suffix)) {
            // The rename stands first so it is still tried after an earlier side file failed.
            movedAll = QFile::rename(path + suffix, aside + suffix) && movedAll;
        }
    }
    return movedAll ? std::optional(aside) : std::nullopt;
}

}  // namespace glossimo
