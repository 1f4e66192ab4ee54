// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "memory/Fsrs.h"
#include "memory/MemoryStore.h"

// The store's connection, shared by the files that open it, write rounds and read it.
namespace glossimo {

struct MemoryStore::Impl {
    QString path;
    // This store's own connection name: two stores never share a connection.
    QString connectionName;
    QSqlDatabase database;
    bool writable = false;
    QString lastError;  // see MemoryStore::LastError
    FsrsScheduler scheduler;

    OpenReport OpenDatabase();
    void Close();
    // Opens the connection on `name` (the path, or an SQLite URI) with Qt's `options`; on
    // failure, lastError says why.
    bool Connect(const QString& name, const QString& options);
    // Opens the database read-only, as far as it reads.
    bool OpenReadOnly();
    // Ends the transaction that `query` wrote in: committed when it is `done`, else rolled back
    // with lastError saying why. True when committed.
    bool Finish(const QSqlQuery& query, bool done);
};

// SQLite's words for a failed statement ("database is locked"), else Qt's.
QString ReasonOf(const QSqlError& error);

}  // namespace glossimo
