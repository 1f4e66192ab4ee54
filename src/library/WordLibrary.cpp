// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/WordLibrary.h"

#include "common/FileIo.h"
#include "common/PlainText.h"
#include "common/TextFile.h"
#include "library/ReservedNames.h"

namespace glossimo {
namespace {
const std::filesystem::path kTemporaryLibraryFile = u8"临时词库.ini";

// The test runs on the decoded name: a GBK trail byte may equal "\" (0x5C), so a test on the
// raw bytes would refuse ordinary Chinese names. A NUL would cut the name short in the system
// call and open another file.
bool StaysInFolder(const std::filesystem::path& name) {
    const std::string& text = name.native();
    if (text.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return false;
    return text != ".." && !name.has_root_path();
}
}  // namespace

WordPair SplitWordPair(const QString& line) {
    const qsizetype slash = line.indexOf(u'/');
    if (slash < 0) return {QString(), line};
    return {line.left(slash), line.mid(slash + 1)};
}

QString JoinWordPair(const WordPair& pair) {
    return pair.word + u'/' + pair.meaning;
}

std::optional<std::filesystem::path> LibraryFilePath(const std::filesystem::path& libFolder,
                                                     const QString& catalogueName) {
    const QString name = TrimPlain(catalogueName);
    if (name.isEmpty()) return std::nullopt;
    // The file is stored under the UTF-8 form of the name.
    std::filesystem::path fileName(name.toStdString());
    if (!StaysInFolder(fileName)) return std::nullopt;
    fileName += ".ini";
    return libFolder / fileName;
}

std::optional<QStringList> LoadWordLibrary(const std::filesystem::path& libFolder,
                                           const QString& catalogueName) {
    const std::optional<std::filesystem::path> path = LibraryFilePath(libFolder, catalogueName);
    if (!path) return std::nullopt;
    return LoadTextOnly(*path);
}

bool TemporaryLibraryExists(const std::filesystem::path& libFolder) {
    return IsPresent(libFolder / kTemporaryLibraryFile);
}

QString TemporaryLibraryName() {
    return QString::fromUtf8(kTemporaryLibraryUtf8);
}

// A document read from nowhere: every line is encoded anew, as GBK where it can be.
bool SaveTemporaryLibrary(const std::filesystem::path& libFolder, const QStringList& lines) {
    return SaveTextDocument(libFolder / kTemporaryLibraryFile,
                            TextDocument::FromTexts(lines, TextEncoding::Gbk));
}

}  // namespace glossimo
