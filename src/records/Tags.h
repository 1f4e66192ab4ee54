// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Tagged elements "<NAME>value</NAME>" inside a record line. Byte-exact and case-sensitive.
namespace glossimo {

// The bytes after the first `open` up to the first `close` (searched from the start of the
// text); empty when any argument is empty, a marker is missing or `close` comes first.
std::string TextBetween(std::string_view text, std::string_view open, std::string_view close);

std::string GetTag(std::string_view text, std::string_view name);

// Replaces every whole element <name>oldValue</name> by <name>newValue</name>, left to right.
std::string ReplaceTag(std::string_view text, std::string_view name, std::string_view oldValue,
                       std::string_view newValue);

// ReplaceTag with the element's current value; a text without the element stays unchanged.
std::string SetTag(std::string_view text, std::string_view name, std::string_view newValue);

}  // namespace glossimo
