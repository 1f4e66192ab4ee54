#pragma once

#include <vector>

#include "library/WordLibrary.h"

namespace glossimo {

enum class SkipReason {
    EmptyPair,       // both sides empty
    MissingWord,     // the English side is empty
    MissingMeaning,  // the Chinese side is empty
    SingleField      // the entry has one field only (a line without "/" or separator)
};

struct SkippedLine {
    int line = 0;  // 1-based line of the source file (of the entry's start)
    SkipReason reason = SkipReason::EmptyPair;
    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

// What an outside file yields: word/meaning pairs in core text, word first, and the entries
// that gave no pair.
struct ImportedWords {
    std::vector<WordPair> pairs;
    std::vector<SkippedLine> skipped;
};

}  // namespace glossimo
