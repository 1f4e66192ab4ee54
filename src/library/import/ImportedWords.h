// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "library/WordLibrary.h"
#include "library/import/ImportLimits.h"

namespace glossimo {

enum class SkipReason {
    EmptyPair,       // both sides empty
    MissingWord,     // the English side is empty
    MissingMeaning,  // the Chinese side is empty
    SingleField,     // the entry has one field only (a line without "/" or separator)
    Undecodable,     // the line is neither UTF-8 nor GBK
    MissingText      // a cell of the row names a shared string that the workbook lacks
};

// How the file lays out its pairs, as the report names it.
enum class SourceLayout {
    LibraryLines,        // "word/meaning"
    TabSeparated,        // tab-separated text, flash-card exports among them
    CommaSeparated,      // CSV
    SemicolonSeparated,  // CSV with ";"
    OtherSeparated,      // another separator that the header names
    SpaceSeparated,      // "give up  放弃", "apple 苹果": whitespace before the meaning
    Kvtml,
    Xlsx,  // the first sheet of a workbook
    Ods,   // the first table of an OpenDocument spreadsheet
    Deck,  // the notes of a flash-card deck package (.apkg, .colpkg)
    // A text that gave no pair while lines of it hold no separator at all: no layout is found.
    NotFound
};

// Why a file gives no pairs at all.
enum class Refusal {
    Archive,           // a zip or other archive
    DamagedDeck,       // a deck package whose collection is damaged or no SQLite database
    Binary,            // a picture, a document or other binary content
    NulBytes,          // NUL bytes: no text file
    Undecodable,       // most lines are neither UTF-8 nor GBK
    TooLarge,          // over kImportBytesLimit
    TooManyPairs,      // over kImportPairsLimit
    SheetTooLarge,     // repeated rows or cells reach past kSheetRows or kSheetColumns
    UnpackedTooLarge,  // a package unpacking past kUnpackedBytesLimit, or packed absurdly tight
    Stopped            // the reading was stopped before its end
};

struct SkippedLine {
    int line = 0;  // 1-based line of the source file (of the entry's start)
    SkipReason reason = SkipReason::EmptyPair;
    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

// What an outside file yields: word/meaning pairs as text, word first, and the entries
// that gave no pair.
struct ImportedWords {
    std::vector<WordPair> pairs;
    std::vector<SkippedLine> skipped;
    SourceLayout layout = SourceLayout::LibraryLines;
    int headerLines = 0;                  // lines read as a header, never as pairs
    std::vector<int> otherEncodingLines;  // lines decoded in the other of UTF-8 and GBK
    std::optional<Refusal> refusal;       // set when the file is no word list at all
};

}  // namespace glossimo
