// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedLib.h"

#include <QRegularExpression>

#include "common/Gb18030.h"
#include "common/PlainText.h"
#include "library/WordLibrary.h"

namespace glossimo::test {

// Joins kLibraryFolder to the folder named by the GLOSSIMO_DATA_DIR macro, so the tests read the
// files as they ship rather than a player's copy.
std::filesystem::path ShippedLibFolder() {
    return std::filesystem::path(GLOSSIMO_DATA_DIR) / kLibraryFolder;
}

std::filesystem::path ShippedRawListFile() {
    // The u8 literal makes the path constructor take the Chinese file name as UTF-8 whatever the
    // platform's narrow encoding is.
    return ShippedLibFolder() / std::filesystem::path(u8"音标原始词表.ini");
}

bool HoldsOnePair(const QString& line) {
    // Counting slashes before the split rejects both a line with no "/" and one like
    // "and/or/either", which a split at the first slash alone would accept.
    if (line.count(u'/') != 1) return false;
    const WordPair pair = SplitWordPair(line);
    return !TrimPlain(pair.word).isEmpty() && !TrimPlain(pair.meaning).isEmpty();
}

std::vector<QString> MeaningSegments(const QString& meaning) {
    // The pattern is built once, and the split runs on decoded text, so GBK bytes that happen to
    // match those of "；" inside other characters never split a sense.
    static const QRegularExpression separators(QStringLiteral("[；;]"));
    std::vector<QString> segments;
    for (const QString& part : meaning.split(separators)) {
        if (!part.trimmed().isEmpty()) segments.push_back(part.trimmed());
    }
    return segments;
}

std::string Readable(std::string_view gbk) {
    return DecodeGb18030(gbk).toStdString();
}

}  // namespace glossimo::test
