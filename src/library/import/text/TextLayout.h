// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <optional>
#include <vector>

namespace glossimo {

// How a text file (not KVTML) lays out its pairs, found from its content.
struct TextLayout {
    // The header lines at the top ("#separator:tab", "#html:true", "#columns:...", any
    // "#name:value"): read, never imported.
    int headerLines = 0;
    qsizetype bodyStart = 0;  // offset of the first line after them
    // The field separator: '\t', ',' or ';' (or what "#separator:" names); nothing for
    // library lines "word/meaning".
    std::optional<char> separator;
    // Lines copied from a web page, "give up  放弃" or "apple 苹果", each split at the
    // whitespace before its first Chinese character (see SplitBeforeChinese); `separator` is
    // then nothing.
    bool spaced = false;
    // Whether fields are HTML, as "#html:" says; nothing when no header line says it.
    std::optional<bool> html;
    // 0-based columns that the header gives to something other than the pair: the note type,
    // the deck, the id or the tags ("#deck column:2").
    std::vector<int> claimedColumns;
};

// Reads the header lines, then, unless they name the separator, decides it from the structure
// of at most the first 50 lines after them. Each of tab, ";", "," (quotes respected), the "/" of
// library lines and the whitespace before the first Chinese character fits when it splits most
// lines, with the same number of fields on most lines. Tab wins whenever it fits: words and
// meanings never hold one. Of the others that fit, the one wins that gives more lines with
// Chinese on one side only, then more lines of that same number of fields, then stands first on
// more lines (whitespace never does: phrases hold it); then ";", ",", "/" and whitespace in
// this order. Library lines when none fits.
TextLayout FindTextLayout(QStringView text);

}  // namespace glossimo
