// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// A database file that cannot be used is kept, never deleted: it is renamed beside itself with
// its SQLite side files (the write-ahead log and its index), which belong to it.
namespace glossimo {

// The first free name beside `path` in the form "Memory.damaged-1.db", "Memory.damaged-2.db",
// ...: free when neither the file nor any of its side files exists.
QString FreeAsideName(const QString& path);

// Renames the closed database at `path` and its side files to FreeAsideName(path); the new
// path of the database, or nothing when any of them could not be renamed: a log left behind
// would be read into a fresh database made at `path`, which must not happen then.
std::optional<QString> MoveDatabaseAside(const QString& path);

}  // namespace glossimo
