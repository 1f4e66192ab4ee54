// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <vector>

// The memory database read, changed and locked behind the store's back, through a connection of
// the test's own, as another program would: the store never checks itself. "BEGIN IMMEDIATE"
// holds the write lock until "ROLLBACK".
namespace glossimo::test {

class RawDatabase {
  public:
    explicit RawDatabase(const QString& path);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Every row of a statement's result; an empty list when it fails (with a test failure).
    std::vector<std::vector<QVariant>> Rows(const QString& statement);
    // The first column of the first row.
    QVariant Value(const QString& statement);
    bool Exec(const QString& statement);
    QSqlDatabase Database() const;

  private:
    QString connection_;
};

}  // namespace glossimo::test
