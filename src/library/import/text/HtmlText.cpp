// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/HtmlText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace glossimo {
namespace {
// The widest entity EntityEnd looks for, counted with its "&" and ";".
constexpr qsizetype kLongestEntity = 10;  // "&#x10FFFF;"

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QChar AsciiLower(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() | 0x20) : c;
}

// The name runs from after "<" to the first "/", ">", whitespace or control character, lowercased
// by setting bit 0x20: "<BR/" gives "br". A closing "</br" stops at once on "/" and gives an empty
// name.
bool IsLineBreakTag(QStringView tag) {
    QString name;
    for (QChar c : tag.mid(1)) {
        if (c == u'/' || c == u'>' || c.unicode() <= 32) break;
        name += QChar(c.unicode() | 0x20);
    }
    return name == u"br";
}

std::optional<QString> NumericEntity(QStringView body) {
    // body keeps its "#": "#x4E2D" is hex with digits "4E2D", "#233" decimal with digits "233".
    const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
    const QStringView digits = body.mid(hex ? 2 : 1);
    bool ok = false;
    const uint code = digits.toUInt(&ok, hex ? 16 : 10);
    // Zero, code points past the Unicode range and empty digits are refused, so the entity stays
    // as written.
    if (!ok || digits.isEmpty() || code == 0 || code > 0x10FFFF) return std::nullopt;
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

bool IsMarkupTag(QStringView text) {
    static const std::array<QStringView, 24> kNames = {
        u"br",   u"b", u"i",    u"u",     u"s",   u"em",  u"strong", u"div",
        u"span", u"p", u"font", u"img",   u"sup", u"sub", u"ul",     u"ol",
        u"li",   u"a", u"hr",   u"table", u"tr",  u"td",  u"small",  u"big"};
    // Skips "<" or "</", then gathers ASCII letters, lowercased, as the name.
    qsizetype at = text.startsWith(u"</") ? 2 : 1;
    QString name;
    while (at < text.size() && IsAsciiLetter(text[at])) name += AsciiLower(text[at++]);
    if (at >= text.size()) return false;
    const QChar next = text[at];
    // The name must end at ">", a space or "/", so "<span style=...>" and "<br/>" count, while
    // "Vector<int>" ("int" is no listed name) and "a < b" (empty name) do not.
    const bool ends = next == u'>' || next == u' ' || next == u'/';
    return ends && std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::optional<QString> Entity(QStringView body) {
    static const std::array<std::pair<QStringView, QStringView>, 6> kNamed = {{{u"amp", u"&"},
                                                                               {u"lt", u"<"},
                                                                               {u"gt", u">"},
                                                                               {u"quot", u"\""},
                                                                               {u"apos", u"'"},
                                                                               {u"nbsp", u" "}}};
    if (body.startsWith(u'#')) return NumericEntity(body);
    // Names match case-sensitively, so "&AMP;" is not decoded.
    for (const auto& [name, text] : kNamed) {
        if (body == name) return text.toString();
    }
    return std::nullopt;
}

// The offset of the ";" closing an entity that starts at `at`, within kLongestEntity; -1 when
// there is none.
qsizetype EntityEnd(QStringView text, qsizetype at) {
    // The window holds the "&" and the ten characters after it, and the offset is counted from the
    // "&": "&amp;" gives 4.
    return text.mid(at, kLongestEntity + 1).indexOf(u';');
}
}  // namespace

QString HtmlToPlainText(QStringView html) {
    QString text;
    text.reserve(html.size());
    qsizetype at = 0;
    // Later "<" sit further on and cannot find a ">" either, so the search is not repeated to the
    // end for each.
    bool tagsMayClose = true;  // once a "<" finds no ">", no later one will
    while (at < html.size()) {
        const QChar c = html[at];
        if (c == u'<' && tagsMayClose) {
            const qsizetype close = html.indexOf(u'>', at);
            tagsMayClose = close >= 0;
            if (tagsMayClose) {
                // The tag text runs from "<" to just before ">"; a line break leaves one space,
                // every other tag nothing.
                if (IsLineBreakTag(html.mid(at, close - at))) text += u' ';
                at = close + 1;
                continue;
            }
        }
        if (c == u'&') {
            const qsizetype close = EntityEnd(html, at);
            // With the offset counted from "&", the body is the close - 1 characters after it:
            // "&amp;" has close 4 and body "amp", and at moves on by 5.
            const auto entity = close < 0 ? std::nullopt : Entity(html.mid(at + 1, close - 1));
            if (entity) {
                text += *entity;
                at += close + 1;
                continue;
            }
        }
        // An unknown entity or a stray "<" falls through here and is copied one character at a
        // time.
        text += c;
        ++at;
    }
    return text;
}

bool HoldsMarkup(QStringView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Tags count only when named in the fixed list, so a lone "<" in prose does not.
        if (text[at] == u'<' && IsMarkupTag(text.mid(at))) return true;
        if (text[at] != u'&') continue;
        const qsizetype close = EntityEnd(text, at);
        // Any entity that Entity decodes counts, such as "Tom &amp; Jerry".
        if (close >= 0 && Entity(text.mid(at + 1, close - 1))) return true;
    }
    return false;
}

}  // namespace glossimo
