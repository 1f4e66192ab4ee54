#include "library/import/PairRules.h"

#include <QString>
#include <algorithm>
#include <array>

#include "common/ByteText.h"
#include "common/Gbk.h"

namespace glossimo {
namespace {
constexpr size_t kSidesSample = 200;

std::string OneLine(std::string_view field) {
    std::string text;
    bool blank = false;
    for (char c : field) {
        const bool isBreak = c == '\r' || c == '\n' || c == '\t';
        if (isBreak && !blank) text += ' ';
        if (!isBreak) text += c;
        blank = isBreak;
    }
    return Trim(text);
}

bool ChineseStandsFirst(const SourcePairs& pairs) {
    int chineseFirst = 0;
    int chineseSecond = 0;
    for (size_t i = 0; i < std::min(pairs.size(), kSidesSample); ++i) {
        const bool first = HoldsChinese(pairs[i].first);
        const bool second = HoldsChinese(pairs[i].second);
        if (first && !second) ++chineseFirst;
        if (second && !first) ++chineseSecond;
    }
    return chineseFirst > chineseSecond;
}

std::string WithFullWidthSlashes(const std::string& word) {
    static const std::string kFullWidthSlash = Utf8ToGbk("／");
    std::string result;
    for (char c : word) {
        if (c == '/') {
            result += kFullWidthSlash;
        } else {
            result += c;
        }
    }
    return result;
}

std::optional<SkipReason> WhyNoPair(const SourcePair& pair) {
    if (!pair.hasSecond) return SkipReason::SingleField;
    if (pair.first.empty() && pair.second.empty()) return SkipReason::EmptyPair;
    if (pair.first.empty()) return SkipReason::MissingWord;
    if (pair.second.empty()) return SkipReason::MissingMeaning;
    return std::nullopt;
}

std::string Lowered(std::string_view text) {
    return GbkToUnicode(Trim(text)).toLower().toStdString();
}
}  // namespace

bool HoldsChinese(std::string_view text) {
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    const QString unicode = GbkToUnicode(text);
    return std::any_of(unicode.begin(), unicode.end(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

ImportedWords ApplyPairRules(SourcePairs pairs, SideOrder order) {
    for (SourcePair& pair : pairs) {
        pair.first = OneLine(pair.first);
        pair.second = OneLine(pair.second);
    }
    const bool swap = order == SideOrder::Detect && ChineseStandsFirst(pairs);
    ImportedWords words;
    words.pairs.reserve(pairs.size());
    for (SourcePair& pair : pairs) {
        if (swap && pair.hasSecond) std::swap(pair.first, pair.second);
        if (const auto reason = WhyNoPair(pair)) {
            words.skipped.push_back({pair.line, *reason});
        } else {
            const QString word = GbkToUnicode(WithFullWidthSlashes(pair.first));
            const QString meaning = GbkToUnicode(pair.second);
            words.pairs.push_back({word, meaning});
        }
    }
    return words;
}

bool IsColumnNameRow(const SourcePair& pair) {
    static const std::array<std::string_view, 12> kWordSide = {
        "english", "word", "words", "term", "front", "question",
        "en",      "英文", "英语",  "单词", "词汇",  "词语"};
    static const std::array<std::string_view, 18> kMeaningSide = {
        "chinese", "meaning", "meanings",    "definition",  "back", "answer",
        "zh",      "中文",    "汉语",        "释义",        "意思", "解释",
        "词义",    "翻译",    "translation", "description", "汉字", "中文释义"};
    const auto names = [](const auto& side, std::string_view field) {
        const std::string name = Lowered(field);
        return std::find(side.begin(), side.end(), name) != side.end();
    };
    if (!pair.hasSecond) return false;
    return (names(kWordSide, pair.first) && names(kMeaningSide, pair.second)) ||
           (names(kMeaningSide, pair.first) && names(kWordSide, pair.second));
}

}  // namespace glossimo
