// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <vector>

// The memory database's tables, versioned by SQLite's user_version. Step i of the list lifts a
// database from version i to i + 1, so a later version adds one step at the end and an older
// database walks through every step it lacks. Version 0 is an empty database.
namespace glossimo {

using SchemaStep = QStringList;  // SQL statements run in order

const std::vector<SchemaStep>& MemorySchemaSteps();
// The version this build writes: the number of steps.
int MemorySchemaVersion();

// The database's user_version; -1 when it cannot be read (not SQLite, damaged, unreadable).
int SchemaVersionOf(QSqlDatabase& database);
// True when the database holds no table at all: a version 0 that is ours to fill.
bool HoldsNoTable(QSqlDatabase& database);

// Runs the steps the database lacks in one transaction and sets its version; on any failure
// nothing changes. The database's version must not be above steps.size().
bool MigrateSchema(QSqlDatabase& database, const std::vector<SchemaStep>& steps);

}  // namespace glossimo
