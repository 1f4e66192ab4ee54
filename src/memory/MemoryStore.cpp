// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MemoryStore.h"

#include <QSqlQuery>
#include <QUuid>

#include "memory/MemoryStoreImpl.h"
#include "memory/RoundWriter.h"

namespace glossimo {

// A fresh UUID per store gives each its own Qt connection name, so stores on the same or different
// paths never share or replace each other's connection.
MemoryStore::MemoryStore(QString databasePath) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(databasePath);
    impl_->connectionName = QStringLiteral("memory-") + QUuid::createUuid().toString();
}

MemoryStore::~MemoryStore() {
    impl_->Close();
    // The connection is removed only once no handle to it is left.
    impl_->database = QSqlDatabase();
    QSqlDatabase::removeDatabase(impl_->connectionName);
}

MemoryStore::OpenReport MemoryStore::Open() {
    return impl_->OpenDatabase();
}

bool MemoryStore::IsOpen() const {
    return impl_->database.isOpen();
}

// The writable flag is set only when Open made the memory ready to write, and Close clears it, so
// a closed or read-only store refuses every write.
bool MemoryStore::IsWritable() const {
    return IsOpen() && impl_->writable;
}

QString MemoryStore::LastError() const {
    return impl_->lastError;
}

bool MemoryStore::RecordRound(const std::vector<RoundOutcome>& outcomes, long long nowMs) {
    // A store that is not writable keeps the reason its opening gave.
    if (!IsWritable()) return false;
    // WriteRound returns an invalid error on success, which clears lastError; any valid error
    // becomes its reason.
    const QSqlError error = WriteRound(impl_->database, impl_->scheduler, outcomes, nowMs);
    impl_->lastError = error.isValid() ? ReasonOf(error) : QString();
    return !error.isValid();
}

bool MemoryStore::Retire(const std::vector<CardKey>& cards) {
    if (!IsWritable()) return false;
    QSqlDatabase& database = impl_->database;
    QSqlQuery query(database);
    bool done = database.transaction() &&
                query.prepare(
                    QStringLiteral("UPDATE cards SET retired = 1 WHERE word = ? AND meaning = ?"));
    // One prepared statement is rebound for each card, and the loop stops at the first failure. A
    // card not in the table updates no row yet succeeds, and an empty list commits an empty
    // transaction.
    for (const CardKey& card : cards) {
        if (!done) break;
        query.addBindValue(card.word);
        query.addBindValue(card.meaning);
        done = query.exec();
    }
    return impl_->Finish(query, done);
}

bool MemoryStore::RemoveLibrary(const QString& library) {
    if (!IsWritable()) return false;
    QSqlDatabase& database = impl_->database;
    QSqlQuery query(database);
    bool done = database.transaction();
    // The reviews first: each names its card.
    for (const QString& statement : {QStringLiteral("DELETE FROM reviews WHERE card_id IN"
                                                    " (SELECT id FROM cards WHERE library = ?)"),
                                     QStringLiteral("DELETE FROM cards WHERE library = ?")}) {
        // The same query is prepared anew for each statement, with the library bound once to its
        // single placeholder.
        if (!done) break;
        done = query.prepare(statement);
        query.addBindValue(library);
        done = done && query.exec();
    }
    return impl_->Finish(query, done);
}

bool MemoryStore::Impl::Finish(const QSqlQuery& query, bool done) {
    if (done && database.commit()) {
        lastError.clear();
        return true;
    }
    // The query's error names a failed statement; when it has none, the failure was the
    // transaction's begin or commit, so the connection's error is used.
    const QSqlError error = query.lastError().isValid() ? query.lastError() : database.lastError();
    database.rollback();
    lastError = ReasonOf(error);
    return false;
}

QString ReasonOf(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

}  // namespace glossimo
