// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreList.ini as loaded at start-up, each of its first record keys updated with a winning
// result, and the book saved and loaded again; the tag operations on every line.
#include "FuzzCheck.h"
#include "InputFile.h"
#include "common/Gb18030.h"
#include "records/ScoreBook.h"
#include "records/Tags.h"

namespace glossimo::fuzz {
namespace {
constexpr size_t kUpdatedLines = 4;
const QString kTimeText = QStringLiteral("0:0:1.0");

bool HasMarkup(std::string_view text) {
    return text.find_first_of("<>") != std::string_view::npos;
}

// The tags are plain text markers: a "<" or ">" in a name, or before the record's key, can
// make another element of the line read as the record's (a library named "<ERR>1</ERR>").
bool ReadsUnambiguously(const ScoreBook& book, const std::string& library,
                        const std::string& level) {
    if (HasMarkup(library) || HasMarkup(level)) return false;
    const std::string key = RecordKey(library, level);
    for (const std::string& line : book.Lines()) {
        const size_t at = line.find(key);
        if (at != std::string::npos) return !HasMarkup(std::string_view(line).substr(0, at));
    }
    return true;
}

void CheckTags(const std::string& line) {
    for (const char* name : {"LIB", "LEV", "TMS", "TMI", "ERR"}) {
        const std::string value = GetTag(line, name);
        Require(ReplaceTag(line, name, value, value) == line, "replacing by the same keeps it");
    }
}

// The book takes the names as text and keys the file with their GBK bytes: a stored name that
// is no GB18030 comes back as other bytes, so the key is checked as the book writes it.
void CheckUpdate(ScoreBook& book, const std::string& line) {
    const QString library = DecodeGb18030(GetTag(line, "LIB"));
    const QString level = DecodeGb18030(GetTag(line, "LEV"));
    const bool unambiguous = ReadsUnambiguously(book, EncodeGb18030(library), EncodeGb18030(level));
    const bool improved = book.Update(library, level, kTimeText, 1, 0);
    if (!unambiguous) return;
    Require(!book.Update(library, level, kTimeText, 1, 0), "an equal result is no new record");
    if (improved) {
        Require(book.RecordText(library, level).startsWith(QStringLiteral("0ERR/")),
                "the panel shows it");
    }
}

}  // namespace
}  // namespace glossimo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    using fuzz::Require;
    static const fuzz::InputFile input(kScoreFileName);
    const std::filesystem::path& file = input.Write(fuzz::InputBytes(data, size));

    ScoreBook book;
    Require(book.Load(file) == ScoreBook::LoadResult::Loaded, "a readable file loads");
    const LineList original = book.Lines();
    for (size_t i = 0; i < original.size(); ++i) {
        fuzz::CheckTags(original[i]);
        if (i < fuzz::kUpdatedLines) fuzz::CheckUpdate(book, original[i]);
    }

    Require(book.Save(file), "the book is saved");
    ScoreBook reloaded;
    Require(reloaded.Load(file) == ScoreBook::LoadResult::Loaded, "the saved file loads");
    Require(reloaded.Lines() == book.Lines(), "the saved book loads back unchanged");
    return 0;
}
