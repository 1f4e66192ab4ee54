#pragma once

#include <cstddef>
#include <optional>
#include <vector>
#include <string_view>

namespace glossimo {

// How a text file (not KVTML) lays out its pairs, found from its content.
struct TextLayout {
    // The header lines at the top ("#separator:tab", "#html:true", "#columns:...", any
    // "#name:value"): read, never imported.
    int headerLines = 0;
    std::size_t bodyStart = 0;  // byte offset of the first line after them
    // The field separator: '\t', ',' or ';' (or what "#separator:" names); nothing for
    // library lines "word/meaning".
    std::optional<char> separator;
    // Whether fields are HTML: as "#html:" says; without it, tab-separated text is taken as
    // HTML (flash-card exports write tags and entities) and other text as plain.
    std::optional<bool> html;
    // 0-based columns that the header gives to something other than the pair: the note type,
    // the deck, the id or the tags.
    std::vector<int> claimedColumns;
};

// Looks at the header lines and at most the first 50 lines after them. Tabs make
// tab-separated text. Otherwise it is CSV when more lines hold a "," or ";" (or open with a
// quote) than hold a "/", and library lines when not (a meaning may hold commas, every
// library line holds a "/"); CSV takes whichever of "," and ";" the lines hold more of.
TextLayout FindTextLayout(std::string_view coreText);

}  // namespace glossimo
