// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include <algorithm>

namespace glossimo {
namespace {
char AsciiLower(char c) {
    // Only ASCII letters fold, so GBK bytes in a name must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view left, std::string_view right) {
    // Comparing both ranges means names of different lengths never match.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char l, char r) { return AsciiLower(l) == AsciiLower(r); });
}

// A line without "=" has no name and never matches.
bool HasName(std::string_view line, std::string_view name) {
    const size_t equals = line.find('=');
    return equals != std::string_view::npos && SameName(line.substr(0, equals), name);
}
}  // namespace

std::string SettingsStore::Get(std::string_view name) const {
    for (const std::string& line : lines_) {
        // The value is everything after the first "=", so "Voice=a=b" gives "a=b".
        if (HasName(line, name)) return line.substr(line.find('=') + 1);
    }
    return {};
}

bool SettingsStore::Has(std::string_view name) const {
    // A line "Name=" counts as present even though Get gives an empty value for it.
    return std::any_of(lines_.begin(), lines_.end(),
                       [name](const std::string& line) { return HasName(line, name); });
}

void SettingsStore::Set(std::string_view name, std::string_view value) {
    // The line is written with the name as the caller spells it, so an existing "left=5" becomes
    // "Left=…".
    std::string line = std::string(name) + "=" + std::string(value);
    const auto found = std::find_if(lines_.begin(), lines_.end(), [name](const std::string& each) {
        return HasName(each, name);
    });
    // Only the first matching line is rewritten; a later duplicate stays in the file but is never
    // read.
    if (found == lines_.end()) {
        lines_.push_back(std::move(line));
    } else {
        *found = std::move(line);
    }
}

}  // namespace glossimo
