// SPDX-License-Identifier: GPL-3.0-or-later
// A raw word list run through the formatting tool, line by line.
#include "FuzzCheck.h"
#include "common/Gb18030.h"
#include "common/LineList.h"
#include "library/LibraryFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    using fuzz::Require;
    const LineList lines = SplitLines(fuzz::InputBytes(data, size));
    LineList formattedLines;
    for (const std::string& line : lines) {
        const QString text = DecodeGb18030(line);
        const QString formatted = FormatLibraryLine(text);
        Require(formatted.size() <= text.size() + 1, "formatting adds at most the /");
        Require(FormatLibraryLine(formatted) == formatted, "a formatted line stays as it is");
        formattedLines.push_back(EncodeGb18030(formatted));
    }
    // Line breaks are plain ASCII, so a whole list is clean GBK exactly when each of its lines
    // is; one conversion of the list is much quicker than one per line. The two single bytes
    // that code page 936 reads (0x80 and 0xFF) come back from text as other bytes, so only a
    // list that reads back byte for byte is held to the promise.
    const std::string listBytes = JoinLines(lines);
    if (IsCleanGbk(listBytes) && EncodeGb18030(DecodeGb18030(listBytes)) == listBytes) {
        Require(IsCleanGbk(JoinLines(formattedLines)), "clean GBK stays clean GBK");
    }
    return 0;
}
