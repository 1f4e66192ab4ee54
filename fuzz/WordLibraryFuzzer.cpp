// SPDX-License-Identifier: GPL-3.0-or-later
// A word library or the catalogue, as read from Lib: the lines, the word/meaning split of each
// line, and the library file each line would name as a catalogue entry.
#include "FuzzCheck.h"
#include "common/Gb18030.h"
#include "common/LineList.h"
#include "library/WordLibrary.h"

namespace glossimo::fuzz {
namespace {
const std::filesystem::path kLibFolder = "Lib";
// A catalogue is short, and converting a name is slow beside the split: the first lines of the
// input are enough to try the path rule on every kind of name.
constexpr size_t kCatalogueLines = 16;

void CheckSplit(const QString& line) {
    const WordPair pair = SplitWordPair(line);
    if (!line.contains(u'/')) {
        Require(pair.word.isEmpty() && pair.meaning == line, "a line without / is all meaning");
    } else {
        Require(pair.word + u'/' + pair.meaning == line, "word and meaning rebuild the line");
        Require(!pair.word.contains(u'/'), "the split is at the first /");
    }
}

void CheckCatalogueName(const QString& line) {
    const std::optional<std::filesystem::path> file = LibraryFilePath(kLibFolder, line);
    if (!file) return;
    Require(file->parent_path() == kLibFolder, "a catalogue name stays inside Lib");
    Require(file->extension() == ".ini", "a library file ends in .ini");
}
}  // namespace
}  // namespace glossimo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    const LineList lines = SplitLines(fuzz::InputBytes(data, size));
    fuzz::Require(SplitLines(JoinLines(lines)) == lines, "saved lines load back unchanged");
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString line = DecodeGb18030(lines[i]);
        fuzz::CheckSplit(line);
        if (i < fuzz::kCatalogueLines) fuzz::CheckCatalogueName(line);
    }
    return 0;
}
