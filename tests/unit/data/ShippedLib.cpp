#include "ShippedLib.h"

#include <QRegularExpression>
#include <algorithm>

#include "common/ByteText.h"
#include "common/Gbk.h"
#include "library/WordLibrary.h"

namespace glossimo::test {

std::filesystem::path ShippedLibFolder() {
    return std::filesystem::path(GLOSSIMO_DATA_DIR) / kLibraryFolder;
}

std::filesystem::path ShippedRawListFile() {
    return ShippedLibFolder() / GbkFileName(Utf8ToGbk("音标原始词表.ini"));
}

// Counting bytes is safe: a GBK trail byte is never below 0x40, so "/" is always a "/".
bool HoldsOnePair(std::string_view line) {
    if (std::count(line.begin(), line.end(), '/') != 1) return false;
    const WordPair pair = SplitWordPair(line);
    return !Trim(pair.word).empty() && !Trim(pair.meaning).empty();
}

// Splitting the decoded text, not the bytes: the two bytes of "；" can also occur across the
// boundary of two other GBK characters.
std::vector<QString> MeaningSegments(std::string_view gbkMeaning) {
    static const QRegularExpression separators(QStringLiteral("[；;]"));
    std::vector<QString> segments;
    for (const QString& part : GbkToUnicode(gbkMeaning).split(separators)) {
        if (!part.trimmed().isEmpty()) segments.push_back(part.trimmed());
    }
    return segments;
}

std::string Readable(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

}  // namespace glossimo::test
