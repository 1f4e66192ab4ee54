// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace glossimo::bench {

// A memory database, removed at exit, of 100,000 reviewed cards and 1,000,000 review-log rows,
// written once straight into the tables in one transaction. The cards' due times spread
// evenly from 10 days before kNowMs to 355 days after it, so that about one in 36 is due.
class LargeMemory {
  public:
    static constexpr int kCards = 100'000;
    static constexpr int kReviews = 1'000'000;
    static constexpr long long kNowMs = 1'796'803'200'000;

    static const LargeMemory& Get();

    QString Path() const { return folder_.filePath(QStringLiteral("Memory.db")); }
    // The growth of the database file from its cards alone to the full review log, per
    // 1,000,000 review rows.
    double BytesPerMillionReviews() const { return bytesPerMillionReviews_; }

  private:
    LargeMemory();

    QTemporaryDir folder_;
    double bytesPerMillionReviews_ = 0;
};

}  // namespace glossimo::bench
