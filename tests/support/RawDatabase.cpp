// SPDX-License-Identifier: GPL-3.0-or-later
#include "RawDatabase.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace glossimo::test {

// A fresh UUID in the connection name keeps each instance apart from the others and from the
// store's own connection in Qt's registry of named connections.
RawDatabase::RawDatabase(const QString& path)
    : connection_(QStringLiteral("raw-") + QUuid::createUuid().toString()) {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    database.setDatabaseName(path);
    // A failed open only records a test failure, and the object is still built; every later query
    // on it then fails and reports its own statement.
    EXPECT_TRUE(database.open()) << path.toStdString();
}

RawDatabase::~RawDatabase() {
    // Passing false fetches the handle without opening it again; that temporary handle is gone
    // before removeDatabase runs.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

std::vector<std::vector<QVariant>> RawDatabase::Rows(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    std::vector<std::vector<QVariant>> rows;
    // On failure the statement and the driver's error text go into the test output, and the caller
    // gets an empty list.
    if (!query.exec(statement)) {
        ADD_FAILURE() << statement.toStdString() << ": " << query.lastError().text().toStdString();
        return rows;
    }
    while (query.next()) {
        std::vector<QVariant>& row = rows.emplace_back();
        // Each row holds every column of the result in order, so "SELECT a, b" gives rows of two
        // values.
        for (int column = 0; column < query.record().count(); ++column) {
            row.push_back(query.value(column));
        }
    }
    return rows;
}

QVariant RawDatabase::Value(const QString& statement) {
    const auto rows = Rows(statement);
    // No row, or a first row without columns, gives a default-constructed QVariant.
    return rows.empty() || rows.front().empty() ? QVariant() : rows.front().front();
}

QSqlDatabase RawDatabase::Database() const {
    return QSqlDatabase::database(connection_, false);
}

bool RawDatabase::Exec(const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    const bool done = query.exec(statement);
    // EXPECT_TRUE lets the test go on after a failed statement; the returned flag tells the caller
    // whether it may rely on the change.
    EXPECT_TRUE(done) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    return done;
}

}  // namespace glossimo::test
