// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "game/board/BoardCell.h"
#include "library/WordLibrary.h"

namespace glossimo {

// The pair two cell texts make: the first round line equal, character for character, to
// first + "/" + second or to second + "/" + first; the line tells which text is the word.
std::optional<WordPair> FindPair(const QStringList& roundPairs, const QString& first,
                                 const QString& second);

// The first round line the cell's text belongs to, looked up on the cell's own side (a word
// cell's text before the "/", a meaning's after it); nullptr when none holds it.
const QString* LineOfCell(const QStringList& roundPairs, const BoardCell& cell);

}  // namespace glossimo
