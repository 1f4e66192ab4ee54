#include "memory/MemoryStore.h"

#include <QUuid>

#include "memory/MemoryStoreImpl.h"
#include "memory/RoundWriter.h"

namespace glossimo {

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

bool MemoryStore::IsWritable() const {
    return IsOpen() && impl_->writable;
}

QString MemoryStore::LastError() const {
    return impl_->lastError;
}

bool MemoryStore::RecordRound(const std::vector<RoundOutcome>& outcomes, long long nowMs) {
    // A store that is not writable keeps the reason its opening gave.
    if (!IsWritable()) return false;
    const QSqlError error = WriteRound(impl_->database, impl_->scheduler, outcomes, nowMs);
    impl_->lastError = error.isValid() ? ReasonOf(error) : QString();
    return !error.isValid();
}

QString ReasonOf(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

}  // namespace glossimo
