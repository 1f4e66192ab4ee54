// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/MissedWords.h"

#include <QSet>
#include <system_error>

#include "common/TextFile.h"
#include "common/UnreadableFile.h"
#include "library/ReservedNames.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {
// Skips lines the file already holds, and repeats within `missed`. New lines go at the end.
// Returns how many were added.
int AddMissing(QList<TextLine>& lines, const QStringList& missed) {
    QSet<QString> present;
    for (const TextLine& line : lines) present.insert(line.text);
    int added = 0;
    for (const QString& line : missed) {
        if (present.contains(line)) continue;
        present.insert(line);
        lines.append(TextLine{line, {}});
        ++added;
    }
    return added;
}

int RemoveLearnt(QList<TextLine>& lines, const QStringList& learnt) {
    // Removes every line equal to a learnt word and returns how many went.
    const QSet<QString> gone(learnt.begin(), learnt.end());
    return static_cast<int>(
        lines.removeIf([&](const TextLine& line) { return gone.contains(line.text); }));
}
}  // namespace

QString MissedWordsLibraryName() {
    return QString::fromUtf8(kMissedWordsLibraryUtf8);
}

std::optional<MissedWordsChange> UpdateMissedWords(Catalogue& catalogue, const QStringList& missed,
                                                   const QStringList& learnt) {
    const std::filesystem::path file =
        *LibraryFilePath(catalogue.LibraryFolder(), MissedWordsLibraryName());
    std::optional<TextDocument> text = LoadTextDocument(file);
    if (PresentButUnreadable(file, text)) return std::nullopt;
    // A missing file is started as an empty document.
    const bool created = !text;
    if (created) text.emplace();
    MissedWordsChange change;
    change.added = AddMissing(text->lines, missed);
    // Adding runs before removing, so a word both missed and learnt ends up absent.
    change.removed = RemoveLearnt(text->lines, learnt);
    // With nothing changed, nothing is written, and a missing file is not created.
    if (change.added == 0 && change.removed == 0) return change;
    if (!SaveTextDocument(file, *text)) return std::nullopt;
    // A new library the list cannot name is taken back, so that the next save makes it anew
    // and lists it then.
    if (created && !catalogue.Add(MissedWordsLibraryName())) {
        std::error_code error;
        std::filesystem::remove(file, error);
        return std::nullopt;
    }
    return change;
}

}  // namespace glossimo
