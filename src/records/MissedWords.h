// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "library/Catalogue.h"

namespace glossimo {

// The missed-words library: every library line that cost the player an error, kept as a
// library of its own, Lib/错词本.ini, so that the mistakes become the next lesson.

// Its catalogue name, "错词本".
QString MissedWordsLibraryName();

struct MissedWordsChange {
    int added = 0;
    int removed = 0;
};

// Appends the `missed` lines that the file lacks, in order and each once, then takes out
// every line equal to one of `learnt`. The file keeps its encoding (GBK when it is created)
// and is replaced atomically, in the catalogue's library folder; a new file's name is added to
// the catalogue. Nothing is
// written when nothing changes. Nothing is returned when the file is present but unreadable
// (see PresentButUnreadable), or cannot be written.
std::optional<MissedWordsChange> UpdateMissedWords(Catalogue& catalogue, const QStringList& missed,
                                                   const QStringList& learnt);

}  // namespace glossimo
