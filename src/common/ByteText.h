#pragma once

#include <string>
#include <string_view>

// Text in the core is GBK bytes held in std::string. These helpers work on bytes, never on
// characters: a GBK trail byte is never <= 32, so byte-wise trimming is safe.
namespace glossimo {

// Removes leading and trailing bytes of value 32 or less (spaces and control characters).
std::string Trim(std::string_view text);

// A copy of text in which every byte equal to ch is a space.
std::string CharToSpace(std::string_view text, char ch);

// Decimal text of a whole number, the form every counter takes in panels and files.
bool ParseDecimal(std::string_view text, long long& value);

}  // namespace glossimo
