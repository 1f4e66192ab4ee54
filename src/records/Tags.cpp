// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Tags.h"

namespace glossimo {
namespace {
std::string OpeningTag(std::string_view name) {
    return "<" + std::string(name) + ">";
}
std::string ClosingTag(std::string_view name) {
    return "</" + std::string(name) + ">";
}

std::string Element(std::string_view name, std::string_view value) {
    return OpeningTag(name) + std::string(value) + ClosingTag(name);
}
}  // namespace

// Both markers are searched from the start of the text. In "</A><A>x</A>" the first close comes
// before the end of the open marker, so the result is empty.
std::string TextBetween(std::string_view text, std::string_view open, std::string_view close) {
    if (text.empty() || open.empty() || close.empty()) return {};
    const size_t openAt = text.find(open);
    if (openAt == std::string_view::npos) return {};
    const size_t start = openAt + open.size();
    // Example: in "<ERR>3</ERR>" the open marker ends at 5 and the close marker is found at 6,
    // which gives "3".
    const size_t end = text.find(close);
    if (end == std::string_view::npos || end < start) return {};
    return std::string(text.substr(start, end - start));
}

std::string GetTag(std::string_view text, std::string_view name) {
    return TextBetween(text, OpeningTag(name), ClosingTag(name));
}

// Only exact whole elements match, so "<ERR>3</ERR>" is not touched when oldValue is "4".
std::string ReplaceTag(std::string_view text, std::string_view name, std::string_view oldValue,
                       std::string_view newValue) {
    const std::string from = Element(name, oldValue);
    const std::string to = Element(name, newValue);
    std::string result;
    size_t done = 0;
    // Each search resumes after the last replaced element, so replaced text is never searched
    // again and matches never overlap.
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, done)) {
        result.append(text.substr(done, at - done)).append(to);
        done = at + from.size();
    }
    return result.append(text.substr(done));
}

std::string SetTag(std::string_view text, std::string_view name, std::string_view newValue) {
    // The current value comes from GetTag. When the element is missing, GetTag gives empty, and
    // only a literal "<name></name>" would then match.
    return ReplaceTag(text, name, GetTag(text, name), newValue);
}

}  // namespace glossimo
