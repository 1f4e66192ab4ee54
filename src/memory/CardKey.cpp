// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/CardKey.h"

namespace glossimo {

// Trimming here makes padded copies of the same pair compare equal under the default ==.
CardKey CardKey::Of(const QString& word, const QString& meaning) {
    return {word.trimmed(), meaning.trimmed()};
}

}  // namespace glossimo
