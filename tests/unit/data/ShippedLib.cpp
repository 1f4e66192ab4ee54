#include "ShippedLib.h"

#include <algorithm>

#include "common/ByteText.h"
#include "common/Gbk.h"
#include "library/WordLibrary.h"

namespace glossimo::test {

std::filesystem::path ShippedLibFolder() {
    return std::filesystem::path(GLOSSIMO_DATA_DIR) / kLibraryFolder;
}

// Counting bytes is safe: a GBK trail byte is never below 0x40, so "/" is always a "/".
bool HoldsOnePair(std::string_view line) {
    if (std::count(line.begin(), line.end(), '/') != 1) return false;
    const WordPair pair = SplitWordPair(line);
    return !Trim(pair.word).empty() && !Trim(pair.meaning).empty();
}

std::string Readable(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

}  // namespace glossimo::test
