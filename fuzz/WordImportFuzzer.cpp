// SPDX-License-Identifier: GPL-3.0-or-later
// An outside word list as a drop or the command line imports it: any bytes, in any of the
// formats recognised from the content (library lines, tab text, CSV, KVTML; GBK or UTF-8).
#include "FuzzCheck.h"
#include "library/WordLibrary.h"
#include "library/import/WordImport.h"

namespace glossimo::fuzz {
namespace {
bool HoldsLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// Each pair becomes one library line that splits back into the same word and meaning.
void CheckPair(const WordPair& pair) {
    Require(!pair.word.isEmpty() && !pair.meaning.isEmpty(), "an imported pair has both sides");
    Require(!HoldsLineBreak(pair.word) && !HoldsLineBreak(pair.meaning),
            "an imported pair fits on one line");
    Require(SplitWordPair(pair.word + u'/' + pair.meaning) == pair,
            "the library line splits back into the pair");
}
}  // namespace
}  // namespace glossimo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    const ImportedWords words = ImportWords(fuzz::InputBytes(data, size));
    for (const WordPair& pair : words.pairs) fuzz::CheckPair(pair);
    for (const SkippedLine& skipped : words.skipped) {
        fuzz::Require(skipped.line >= 1, "a skipped entry names a line of the file");
    }
    return 0;
}
