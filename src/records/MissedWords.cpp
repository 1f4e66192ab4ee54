#include "records/MissedWords.h"

#include <algorithm>
#include <unordered_set>

#include "common/Gbk.h"
#include "common/TextFile.h"
#include "common/UnreadableFile.h"
#include "library/ReservedNames.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
int AddMissing(LineList& lines, const LineList& missed) {
    std::unordered_set<std::string> present(lines.begin(), lines.end());
    int added = 0;
    for (const std::string& line : missed) {
        if (!present.insert(line).second) continue;
        lines.push_back(line);
        ++added;
    }
    return added;
}

int RemoveLearnt(LineList& lines, const LineList& learnt) {
    const std::unordered_set<std::string> gone(learnt.begin(), learnt.end());
    const auto kept = std::remove_if(lines.begin(), lines.end(),
                                     [&](const std::string& line) { return gone.contains(line); });
    const auto removed = static_cast<int>(lines.end() - kept);
    lines.erase(kept, lines.end());
    return removed;
}
}  // namespace

const std::string& MissedWordsLibraryName() {
    static const std::string name = Utf8ToGbk(kMissedWordsLibraryUtf8);
    return name;
}

std::optional<MissedWordsChange> UpdateMissedWords(Catalogue& catalogue, const LineList& missed,
                                                   const LineList& learnt) {
    const std::filesystem::path file =
        *LibraryFilePath(catalogue.LibraryFolder(), MissedWordsLibraryName());
    std::optional<TextLines> text = LoadTextLines(file);
    if (PresentButUnreadable(file, text)) return std::nullopt;
    const bool created = !text;
    if (created) text.emplace();
    MissedWordsChange change;
    change.added = AddMissing(text->lines, missed);
    change.removed = RemoveLearnt(text->lines, learnt);
    if (change.added == 0 && change.removed == 0) return change;
    if (!SaveTextLines(file, text->lines, text->encoding)) return std::nullopt;
    if (created) catalogue.Add(QString::fromUtf8(kMissedWordsLibraryUtf8));
    return change;
}

}  // namespace glossimo
