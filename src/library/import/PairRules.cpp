// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/PairRules.h"

#include <QString>
#include <algorithm>
#include <array>

#include "common/PlainText.h"

namespace glossimo {
namespace {
constexpr size_t kSidesSample = 200;

// Each run of CR, LF and tab becomes one space, so "a\r\n\tb" gives "a b". A run at either end is
// trimmed away afterwards.
QString OneLine(const QString& field) {
    QString text;
    text.reserve(field.size());
    bool blank = false;
    for (QChar c : field) {
        const bool isBreak = c == u'\r' || c == u'\n' || c == u'\t';
        if (isBreak && !blank) text += u' ';
        if (!isBreak) text += c;
        blank = isBreak;
    }
    return TrimPlain(text);
}

bool ChineseStandsFirst(const SourcePairs& pairs) {
    int chineseFirst = 0;
    int chineseSecond = 0;
    // Only the first kSidesSample entries are counted. An entry with Chinese on both sides, or on
    // neither, counts for no side.
    for (size_t i = 0; i < std::min(pairs.size(), kSidesSample); ++i) {
        const bool first = HoldsChinese(pairs[i].first);
        const bool second = HoldsChinese(pairs[i].second);
        if (first && !second) ++chineseFirst;
        if (second && !first) ++chineseSecond;
    }
    // A tie, including a sample with no Chinese at all, keeps the given order.
    return chineseFirst > chineseSecond;
}

QString WithFullWidthSlashes(QString word) {
    return word.replace(u'/', u'／');
}

// The checks run in this order, so a one-field entry is always SingleField, even when empty.
std::optional<SkipReason> WhyNoPair(const SourcePair& pair) {
    if (!pair.hasSecond) return SkipReason::SingleField;
    if (pair.first.isEmpty() && pair.second.isEmpty()) return SkipReason::EmptyPair;
    if (pair.first.isEmpty()) return SkipReason::MissingWord;
    if (pair.second.isEmpty()) return SkipReason::MissingMeaning;
    return std::nullopt;
}
}  // namespace

bool IsChineseCharacter(QChar c) {
    return c.script() == QChar::Script_Han;
}

bool HoldsChinese(QStringView text) {
    return std::any_of(text.begin(), text.end(), IsChineseCharacter);
}

ImportedWords ApplyPairRules(SourcePairs pairs, SideOrder order) {
    for (SourcePair& pair : pairs) {
        // Fields are normalised before sides are counted and checked, so a field of nothing but
        // breaks counts as empty.
        pair.first = OneLine(pair.first);
        pair.second = OneLine(pair.second);
    }
    const bool swap = order == SideOrder::Detect && ChineseStandsFirst(pairs);
    ImportedWords words;
    words.pairs.reserve(pairs.size());
    for (SourcePair& pair : pairs) {
        // A one-field entry is left unswapped, so its lone field stays in first.
        if (swap && pair.hasSecond) std::swap(pair.first, pair.second);
        if (const auto reason = WhyNoPair(pair)) {
            words.skipped.push_back({pair.line, *reason});
        } else {
            // Only the word gets full-width slashes; the meaning may keep "/", because a library
            // line splits at its first slash.
            words.pairs.push_back({WithFullWidthSlashes(pair.first), pair.second});
        }
    }
    return words;
}

bool IsColumnNameRow(const SourcePair& pair) {
    static const std::array<QStringView, 12> kWordSide = {
        u"english", u"word", u"words", u"term", u"front", u"question",
        u"en",      u"英文", u"英语",  u"单词", u"词汇",  u"词语"};
    static const std::array<QStringView, 18> kMeaningSide = {
        u"chinese", u"meaning", u"meanings",    u"definition",  u"back", u"answer",
        u"zh",      u"中文",    u"汉语",        u"释义",        u"意思", u"解释",
        u"词义",    u"翻译",    u"translation", u"description", u"汉字", u"中文释义"};
    const auto names = [](const auto& side, const QString& field) {
        // The field is trimmed and lowercased, then matched exactly, so " Word " matches but
        // "words list" does not.
        const QString name = TrimPlain(field).toLower();
        return std::find(side.begin(), side.end(), name) != side.end();
    };
    // A one-field row is never taken as column names.
    if (!pair.hasSecond) return false;
    return (names(kWordSide, pair.first) && names(kMeaningSide, pair.second)) ||
           (names(kMeaningSide, pair.first) && names(kWordSide, pair.second));
}

}  // namespace glossimo
