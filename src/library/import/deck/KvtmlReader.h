// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "library/import/SourcePair.h"

namespace glossimo {

// True when the bytes look like a KVTML document: XML whose root element is "kvtml".
bool LooksLikeKvtml(std::string_view fileBytes);

struct KvtmlEntries {
    SourcePairs pairs;
    // True when an identifier's locale named the English side, which is then `first`; false
    // when no locale says it and `first` is simply the first translation.
    bool englishKnown = false;
};

// The entries of a KVTML 2 document (XML in any encoding its declaration names), each with
// the text of two translations: the English one first when a locale ("en", "en_GB", ...)
// names it, otherwise the first identifier's. An entry lacking one of them has one field.
// Reading stops at the first XML error, keeping the entries before it.
KvtmlEntries ReadKvtml(std::string_view fileBytes);

}  // namespace glossimo
