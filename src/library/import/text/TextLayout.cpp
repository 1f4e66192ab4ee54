// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>

#include "library/import/PairRules.h"
#include "library/import/text/OwnLinesReader.h"
#include "library/import/text/SpacedLinesReader.h"

namespace glossimo {
namespace {
constexpr int kSampleLines = 50;
constexpr char kLibraryLine = '/';
// Stands for the whitespace before a line's first Chinese character among the separators.
constexpr char kSpacedLine = ' ';

struct Line {
    QStringView text;
    qsizetype next = 0;  // offset after its line break
};

Line LineAt(QStringView text, qsizetype start) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    QStringView line = text.sliced(start, end - start);
    if (line.endsWith(u'\r')) line.chop(1);
    return {line, std::min(end + 1, text.size())};
}

// A named separator is tab, space or one of the ASCII signs below "@": these are the ones
// that split GBK text cleanly, which libraries and exports in GBK rely on.
std::optional<char> NamedSeparator(QStringView name) {
    static const std::array<std::pair<QStringView, char>, 5> kNames = {
        {{u"tab", '\t'}, {u"comma", ','}, {u"semicolon", ';'}, {u"colon", ':'}, {u"space", ' '}}};
    for (const auto& [known, separator] : kNames) {
        if (name == known) return separator;
    }
    const bool safe = name.size() == 1 && name[0].unicode() < 0x40;
    return safe ? std::optional<char>(static_cast<char>(name[0].unicode())) : std::nullopt;
}

// "#notetype column:1", "#deck column:2", "#guid column:3", "#tags column:4" give a column to
// something that is neither word nor meaning.
std::optional<int> ClaimedColumn(QStringView name, QStringView value) {
    static const std::array<QStringView, 4> kClaimers = {u"notetype column", u"deck column",
                                                         u"guid column", u"tags column"};
    if (std::find(kClaimers.begin(), kClaimers.end(), name) == kClaimers.end()) return std::nullopt;
    const int column = std::atoi(value.toUtf8().constData());
    return column > 0 ? std::optional<int>(column - 1) : std::nullopt;
}

void ReadHeader(QStringView text, TextLayout& layout) {
    while (layout.bodyStart < text.size()) {
        const Line line = LineAt(text, layout.bodyStart);
        const qsizetype colon = line.text.indexOf(u':');
        if (!line.text.startsWith(u'#') || colon < 0) break;
        const QStringView name = line.text.sliced(1, colon - 1);
        const QStringView value = line.text.sliced(colon + 1);
        if (name == u"separator") layout.separator = NamedSeparator(value);
        if (name == u"html") layout.html = value == u"true";
        if (const auto column = ClaimedColumn(name, value)) {
            layout.claimedColumns.push_back(*column);
        }
        ++layout.headerLines;
        layout.bodyStart = line.next;
    }
    std::sort(layout.claimedColumns.begin(), layout.claimedColumns.end());
}

bool AllSpaces(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

std::vector<QString> SplitOnce(QStringView line, LineSplitter splitter) {
    const auto split = splitter(line);
    if (!split) return {line.toString()};
    return {line.first(split->firstEnd).toString(), line.sliced(split->secondStart).toString()};
}

// The fields of one line split at `separator`, double quotes respected; library lines split at
// their first "/" only, spaced lines before their first Chinese character only.
std::vector<QString> Fields(QStringView line, char separator) {
    if (separator == kLibraryLine) return SplitOnce(line, SplitAtFirstSlash);
    if (separator == kSpacedLine) return SplitOnce(line, SplitBeforeChinese);
    std::vector<QString> fields(1);
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c == u'"' && quoted && at + 1 < line.size() && line[at + 1] == u'"') {
            fields.back() += c;
            ++at;
        } else if (c == u'"' && (quoted || AllSpaces(fields.back()))) {
            quoted = !quoted;
        } else if (c == QLatin1Char(separator) && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The offset of the first separator outside quotes; -1 when there is none, and always for the
// whitespace of spaced lines, which never stands first.
qsizetype FirstUnquoted(QStringView line, char separator) {
    if (separator == kLibraryLine) return line.indexOf(u'/');
    if (separator == kSpacedLine) return -1;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == u'"') quoted = !quoted;
        if (line[at] == QLatin1Char(separator) && !quoted) return at;
    }
    return -1;
}

// How well one separator fits the sample.
struct Fit {
    char separator = kLibraryLine;
    int splitLines = 0;                 // lines it splits in two or more fields
    std::map<std::size_t, int> counts;  // lines per number of fields
    int oneSideChinese = 0;             // lines whose first two fields hold Chinese on one side
    int standsFirst = 0;                // lines where it comes before the other separators

    int SameCountLines() const {
        int most = 0;
        for (const auto& [fields, lines] : counts) {
            if (fields >= 2) most = std::max(most, lines);
        }
        return most;
    }
};

constexpr std::array<char, 5> kCandidates = {'\t', ';', ',', kLibraryLine, kSpacedLine};
using Fits = std::array<Fit, kCandidates.size()>;

void Measure(QStringView line, Fits& fits) {
    qsizetype first = -1;
    for (const Fit& fit : fits) {
        const qsizetype at = FirstUnquoted(line, fit.separator);
        if (at >= 0 && (first < 0 || at < first)) first = at;
    }
    for (Fit& fit : fits) {
        const std::vector<QString> fields = Fields(line, fit.separator);
        ++fit.counts[fields.size()];
        if (fields.size() < 2) continue;
        ++fit.splitLines;
        if (HoldsChinese(fields[0]) != HoldsChinese(fields[1])) ++fit.oneSideChinese;
        if (first >= 0 && FirstUnquoted(line, fit.separator) == first) {
            ++fit.standsFirst;
        }
    }
}

// The candidate that fits best; kLibraryLine when none fits.
char BestFit(QStringView text, qsizetype start) {
    Fits fits;
    for (std::size_t i = 0; i < fits.size(); ++i) fits[i].separator = kCandidates[i];
    int lines = 0;
    while (lines < kSampleLines && start < text.size()) {
        const Line line = LineAt(text, start);
        start = line.next;
        const bool blank = std::all_of(line.text.begin(), line.text.end(),
                                       [](QChar c) { return c == u' ' || c == u'\t'; });
        if (blank) continue;
        Measure(line.text, fits);
        ++lines;
    }
    const Fit* best = nullptr;
    const auto rank = [](const Fit& fit) {
        const bool tab = fit.separator == '\t';  // words and meanings never hold a tab
        return std::make_tuple(tab, fit.oneSideChinese, fit.SameCountLines(), fit.standsFirst);
    };
    for (const Fit& fit : fits) {
        const bool fitsMost = fit.splitLines * 2 > lines && fit.SameCountLines() * 2 > lines;
        if (fitsMost && (!best || rank(fit) > rank(*best))) best = &fit;
    }
    return best ? best->separator : kLibraryLine;
}
}  // namespace

TextLayout FindTextLayout(QStringView text) {
    TextLayout layout;
    ReadHeader(text, layout);
    if (layout.separator) return layout;
    const char best = BestFit(text, layout.bodyStart);
    layout.spaced = best == kSpacedLine;
    if (best != kLibraryLine && best != kSpacedLine) layout.separator = best;
    return layout;
}

}  // namespace glossimo
