/*
 * Prepares a matched word for speech: full stops become spaces, sth and sb are spelled out, and
 * the ends are trimmed.
 */
#include "game/SpokenText.h"

#include "common/ByteText.h"

namespace glossimo {
namespace {
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Searching resumes after the inserted text, so a replacement is never searched again.
        at += to.size();
    }
    return text;
}
}  // namespace

std::string ExpandAbbreviations(std::string_view text) {
    // The padding lets a word at either end match; Trim in SpokenWord removes it.
    std::string padded = " " + std::string(text) + " ";
    return ReplaceAll(ReplaceAll(std::move(padded), " sth ", " something "), " sb ", " somebody ");
}

std::string SpokenWord(std::string_view word) {
    return Trim(ExpandAbbreviations(CharToSpace(word, '.')));
}

}  // namespace glossimo
