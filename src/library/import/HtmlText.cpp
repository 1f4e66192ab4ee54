/*
 * Strips HTML from imported text and tells whether text holds any. HtmlToPlainText walks the bytes
 * once: a tag up to its '>' is dropped, with a <br> leaving a space, and an entity that Entity
 * knows is replaced, numeric ones by what UnicodeToGbk gives. Everything else is copied byte for
 * byte. HoldsMarkup is stricter about tags and counts only names from a fixed list, so a word such
 * as "a<b" with no tag after it does not count. It uses the same entity test as HtmlToPlainText.
 */
#include "library/import/HtmlText.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "common/Gbk.h"

namespace glossimo {
namespace {
// The ';' is sought only in the kLongestEntity + 1 bytes from the '&', so a lone '&' is never
// paired with a distant ';'.
constexpr size_t kLongestEntity = 10;  // "&#x10FFFF;"

bool IsLineBreakTag(std::string_view tag) {
    std::string name;
    for (char c : tag.substr(1)) {
        if (c == '/' || c == '>' || static_cast<unsigned char>(c) <= 32) break;
        // OR 0x20 lowercases ASCII letters, so "<BR/>" and "<Br class=x>" match; a closing "</br>"
        // stops at its '/' and gives no space.
        name += static_cast<char>(c | 0x20);
    }
    return name == "br";
}

std::optional<std::string> NumericEntity(std::string_view body) {
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string digits(body.substr(hex ? 2 : 1));
    bool ok = false;
    const uint code = QString::fromStdString(digits).toUInt(&ok, hex ? 16 : 10);
    // Empty digits, a zero code and codes past U+10FFFF give nothing, so "&#;" or "&#0;" stays as
    // text.
    if (!ok || digits.empty() || code == 0 || code > 0x10FFFF) return std::nullopt;
    const char32_t character = code;
    return UnicodeToGbk(QString::fromUcs4(&character, 1));
}

bool IsMarkupTag(std::string_view text) {
    static const std::array<std::string_view, 24> kNames = {
        "br",  "b",   "i",  "u",  "s",  "em", "strong", "div",   "span", "p",  "font",  "img",
        "sup", "sub", "ul", "ol", "li", "a",  "hr",     "table", "tr",   "td", "small", "big"};
    size_t at = text.starts_with("</") ? 2 : 1;
    std::string name;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at++])));
    }
    // A name that runs to the end of the text has no end mark and is no tag.
    if (at >= text.size()) return false;
    const char next = text[at];
    const bool ends = next == '>' || next == ' ' || next == '/';
    return ends && std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::optional<std::string> Entity(std::string_view body) {
    static const std::array<std::pair<std::string_view, std::string_view>, 6> kNamed = {
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}}};
    if (body.starts_with('#')) return NumericEntity(body);
    for (const auto& [name, text] : kNamed) {
        if (body == name) return std::string(text);
    }
    return std::nullopt;
}
}  // namespace

std::string HtmlToPlainText(std::string_view html) {
    std::string text;
    size_t at = 0;
    bool tagsMayClose = true;  // once a "<" finds no ">", no later one will
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<' && tagsMayClose) {
            const size_t close = html.find('>', at);
            tagsMayClose = close != std::string_view::npos;
            if (tagsMayClose) {
                if (IsLineBreakTag(html.substr(at, close - at))) text += ' ';
                at = close + 1;
                continue;
            }
        }
        if (c == '&') {
            const size_t close = html.substr(at, kLongestEntity + 1).find(';');
            const auto entity = close == std::string_view::npos
                                    ? std::nullopt
                                    : Entity(html.substr(at + 1, close - 1));
            if (entity) {
                text += *entity;
                at += close + 1;
                continue;
            }
        }
        // An unknown entity such as "&copy;" stays as it was.
        text += c;
        ++at;
    }
    return text;
}

bool HoldsMarkup(std::string_view text) {
    for (size_t at = text.find_first_of("<&"); at != std::string_view::npos;
         at = text.find_first_of("<&", at + 1)) {
        if (text[at] == '<' && IsMarkupTag(text.substr(at))) return true;
        if (text[at] != '&') continue;
        const size_t close = text.substr(at, kLongestEntity + 1).find(';');
        if (close != std::string_view::npos && Entity(text.substr(at + 1, close - 1))) return true;
    }
    return false;
}

}  // namespace glossimo
