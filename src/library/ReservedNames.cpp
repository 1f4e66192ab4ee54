// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ReservedNames.h"

#include <algorithm>
#include <array>

#include "library/VisibleName.h"

namespace glossimo {

bool IsReservedLibraryName(const QString& name) {
    // Built once, on the first call.
    static const std::array<QString, 4> kNames = {
        QString::fromUtf8(kTemporaryLibraryUtf8), QString::fromUtf8(kMissedWordsLibraryUtf8),
        QString::fromUtf8(kCatalogueUtf8), QString::fromUtf8(kDailyReviewUtf8)};
    // Only the input is cleaned: " 错词本" with a leading space or a zero-width character still
    // matches, while any other difference does not.
    return std::find(kNames.begin(), kNames.end(), VisibleName(name)) != kNames.end();
}

}  // namespace glossimo
