// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

#include "library/import/UnpackBudget.h"

namespace glossimo {

// The bytes that zstd frames unpack to, spent from `budget` as they unpack (whatever the frame
// header claims); nothing when they are damaged, cut short, or overspend it.
std::optional<QByteArray> UnpackZstd(const QByteArray& packed, UnpackBudget& budget);

}  // namespace glossimo
