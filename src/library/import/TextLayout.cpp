#include "library/import/TextLayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace glossimo {
namespace {
constexpr int kSampleLines = 50;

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

// Reads "#name:value" lines at the top; the html flag is nothing when no line names it.
std::optional<bool> ReadHeader(std::string_view text, TextLayout& layout) {
    std::optional<bool> html;
    while (layout.bodyStart < text.size()) {
        const Line line = LineAt(text, layout.bodyStart);
        const std::size_t colon = line.text.find(':');
        if (!line.text.starts_with('#') || colon == std::string_view::npos) break;
        const std::string_view name = line.text.substr(1, colon - 1);
        const std::string_view value = line.text.substr(colon + 1);
        if (name == "separator") layout.separator = NamedSeparator(value);
        if (name == "html") html = value == "true";
        ++layout.headerLines;
        layout.bodyStart = line.next;
    }
    return html;
}

struct Votes {
    int slashLines = 0;
    int separatorLines = 0;  // lines with a "," or ";", or opening with a quote
    long commas = 0;
    long semicolons = 0;
    bool tab = false;
};

void Vote(std::string_view line, Votes& votes) {
    if (line.find('\t') != std::string_view::npos) votes.tab = true;
    if (line.find('/') != std::string_view::npos) ++votes.slashLines;
    if (line.starts_with('"') || line.find_first_of(",;") != std::string_view::npos) {
        ++votes.separatorLines;
    }
    votes.commas += std::count(line.begin(), line.end(), ',');
    votes.semicolons += std::count(line.begin(), line.end(), ';');
}

std::optional<char> SeparatorOf(std::string_view text, std::size_t start) {
    Votes votes;
    for (int i = 0; i < kSampleLines && start < text.size(); ++i) {
        const Line line = LineAt(text, start);
        Vote(line.text, votes);
        start = line.next;
    }
    if (votes.tab) return '\t';
    if (votes.separatorLines <= votes.slashLines) return std::nullopt;
    return votes.semicolons > votes.commas ? ';' : ',';
}
}  // namespace

TextLayout FindTextLayout(std::string_view coreText) {
    TextLayout layout;
    const std::optional<bool> html = ReadHeader(coreText, layout);
    if (!layout.separator) layout.separator = SeparatorOf(coreText, layout.bodyStart);
    layout.html = html.value_or(layout.separator == '\t');
    return layout;
}

}  // namespace glossimo
