// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "library/import/SourcePair.h"

namespace glossimo {

// Rows of separated text as RFC 4180 describes them (fields in double quotes may hold the
// separator, doubled quotes and line breaks), with `separator` between fields: comma,
// semicolon or tab. The first two fields of each row that are not among `claimedColumns`
// (0-based); further fields are ignored. Blank lines give nothing. Unquoted fields lose
// surrounding spaces.
SourcePairs ReadDelimited(const QString& text, char separator,
                          const std::vector<int>& claimedColumns = {});

}  // namespace glossimo
