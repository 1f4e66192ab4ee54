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

bool MemoryStore::RecordRound(const std::vector<RoundOutcome>& outcomes, long long nowMs) {
    return IsWritable() && WriteRound(impl_->database, impl_->scheduler, outcomes, nowMs);
}

}  // namespace glossimo
