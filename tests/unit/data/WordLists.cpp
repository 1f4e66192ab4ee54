// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordLists.h"

#include <filesystem>
#include <optional>

#include "common/ByteFields.h"
#include "common/FileIo.h"
#include "common/LineList.h"

namespace glossimo::test {

std::set<std::string> LoadWordList(const std::string& fileName) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::filesystem::path(GLOSSIMO_WORD_LISTS_DIR) / fileName);
    std::set<std::string> words;
    // An unreadable or missing file gives an empty set, not an error, so a caller cannot tell it
    // from a file of notes only.
    if (!bytes.has_value()) return words;
    for (const std::string& line : SplitLines(*bytes)) {
        const std::string word = Trim(line);
        // The "#" test runs after trimming, so an indented note is skipped too; repeated words
        // collapse into one entry of the set.
        if (!word.empty() && word.front() != '#') words.insert(word);
    }
    return words;
}

}  // namespace glossimo::test
