#include "library/import/TextLayout.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "library/import/PairRules.h"

namespace glossimo {
namespace {
constexpr int kSampleLines = 50;
constexpr char kLibraryLine = '/';

struct Line {
    std::string_view text;
    std::size_t next = 0;  // offset after its line break
};

Line LineAt(std::string_view text, std::size_t start) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return {line, std::min(end + 1, text.size())};
}

// A separator must not be a byte that can end a GBK character (0x40 and above, as "|" is), or
// the split would cut characters in two: tab, space and the ASCII signs below "@" only.
std::optional<char> NamedSeparator(std::string_view name) {
    static const std::array<std::pair<std::string_view, char>, 5> kNames = {
        {{"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"colon", ':'}, {"space", ' '}}};
    for (const auto& [known, separator] : kNames) {
        if (name == known) return separator;
    }
    const bool safe = name.size() == 1 && static_cast<unsigned char>(name[0]) < 0x40;
    return safe ? std::optional<char>(name[0]) : std::nullopt;
}

// "#notetype column:1", "#deck column:2", "#guid column:3", "#tags column:4" give a column to
// something that is neither word nor meaning.
std::optional<int> ClaimedColumn(std::string_view name, std::string_view value) {
    static const std::array<std::string_view, 4> kClaimers = {"notetype column", "deck column",
                                                              "guid column", "tags column"};
    if (std::find(kClaimers.begin(), kClaimers.end(), name) == kClaimers.end()) return std::nullopt;
    const int column = std::atoi(std::string(value).c_str());
    return column > 0 ? std::optional<int>(column - 1) : std::nullopt;
}

void ReadHeader(std::string_view text, TextLayout& layout) {
    while (layout.bodyStart < text.size()) {
        const Line line = LineAt(text, layout.bodyStart);
        const std::size_t colon = line.text.find(':');
        if (!line.text.starts_with('#') || colon == std::string_view::npos) break;
        const std::string_view name = line.text.substr(1, colon - 1);
        const std::string_view value = line.text.substr(colon + 1);
        if (name == "separator") layout.separator = NamedSeparator(value);
        if (name == "html") layout.html = value == "true";
        if (const auto column = ClaimedColumn(name, value)) {
            layout.claimedColumns.push_back(*column);
        }
        ++layout.headerLines;
        layout.bodyStart = line.next;
    }
    std::sort(layout.claimedColumns.begin(), layout.claimedColumns.end());
}

// The fields of one line split at `separator`, double quotes respected; library lines split at
// their first "/" only.
std::vector<std::string> Fields(std::string_view line, char separator) {
    if (separator == kLibraryLine) {
        const std::size_t slash = line.find('/');
        if (slash == std::string_view::npos) return {std::string(line)};
        return {std::string(line.substr(0, slash)), std::string(line.substr(slash + 1))};
    }
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"' && quoted && at + 1 < line.size() && line[at + 1] == '"') {
            fields.back() += c;
            ++at;
        } else if (c == '"' &&
                   (quoted || fields.back().find_first_not_of(' ') == std::string::npos)) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::size_t FirstUnquoted(std::string_view line, char separator) {
    if (separator == kLibraryLine) return line.find('/');
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        if (line[at] == separator && !quoted) return at;
    }
    return std::string_view::npos;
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

constexpr std::array<char, 4> kCandidates = {'\t', ';', ',', kLibraryLine};

void Measure(std::string_view line, std::array<Fit, 4>& fits) {
    std::size_t first = std::string_view::npos;
    for (const Fit& fit : fits) first = std::min(first, FirstUnquoted(line, fit.separator));
    for (Fit& fit : fits) {
        const std::vector<std::string> fields = Fields(line, fit.separator);
        ++fit.counts[fields.size()];
        if (fields.size() < 2) continue;
        ++fit.splitLines;
        if (HoldsChinese(fields[0]) != HoldsChinese(fields[1])) ++fit.oneSideChinese;
        if (first != std::string_view::npos && FirstUnquoted(line, fit.separator) == first) {
            ++fit.standsFirst;
        }
    }
}

std::optional<char> SeparatorOf(std::string_view text, std::size_t start) {
    std::array<Fit, 4> fits;
    for (std::size_t i = 0; i < fits.size(); ++i) fits[i].separator = kCandidates[i];
    int lines = 0;
    while (lines < kSampleLines && start < text.size()) {
        const Line line = LineAt(text, start);
        start = line.next;
        if (line.text.find_first_not_of(" \t") == std::string_view::npos) continue;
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
    if (!best || best->separator == kLibraryLine) return std::nullopt;
    return best->separator;
}
}  // namespace

TextLayout FindTextLayout(std::string_view coreText) {
    TextLayout layout;
    ReadHeader(coreText, layout);
    if (!layout.separator) layout.separator = SeparatorOf(coreText, layout.bodyStart);
    return layout;
}

}  // namespace glossimo
