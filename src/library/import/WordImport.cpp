#include "library/import/WordImport.h"

#include "common/TextFile.h"
#include "library/import/DelimitedReader.h"
#include "library/import/HtmlText.h"
#include "library/import/KvtmlReader.h"
#include "library/import/OwnLinesReader.h"
#include "library/import/PairRules.h"
#include "library/import/TextLayout.h"

namespace glossimo {
namespace {
SourcePairs ReadSeparated(std::string_view body, const TextLayout& layout) {
    SourcePairs pairs = ReadDelimited(body, *layout.separator);
    if (!pairs.empty() && IsColumnNameRow(pairs.front())) pairs.erase(pairs.begin());
    if (!*layout.html) return pairs;
    for (SourcePair& pair : pairs) {
        pair.first = HtmlToPlainText(pair.first);
        pair.second = HtmlToPlainText(pair.second);
    }
    return pairs;
}

ImportedWords ImportText(std::string_view fileBytes) {
    const std::string text = ToCoreText(fileBytes, DetectEncoding(fileBytes));
    const TextLayout layout = FindTextLayout(text);
    const std::string_view body = std::string_view(text).substr(layout.bodyStart);
    SourcePairs pairs = layout.separator ? ReadSeparated(body, layout) : ReadOwnLines(body);
    for (SourcePair& pair : pairs) pair.line += layout.headerLines;
    return ApplyPairRules(std::move(pairs), SideOrder::Detect);
}
}  // namespace

ImportedWords ImportWords(std::string_view fileBytes) {
    if (!LooksLikeKvtml(fileBytes)) return ImportText(fileBytes);
    KvtmlEntries entries = ReadKvtml(fileBytes);
    return ApplyPairRules(std::move(entries.pairs),
                          entries.englishKnown ? SideOrder::Known : SideOrder::Detect);
}

}  // namespace glossimo
