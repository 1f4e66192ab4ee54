// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/PairTest.h"

namespace glossimo {

std::optional<WordPair> FindPair(const QStringList& roundPairs, const QString& first,
                                 const QString& second) {
    // Both orders are tried because either click may land on the word. For example, with line
    // "run/跑", clicking 跑 then run misses "跑/run", matches "run/跑", and gives word run and meaning
    // 跑.
    const QString firstThenSecond = first + u'/' + second;
    const QString secondThenFirst = second + u'/' + first;
    for (const QString& line : roundPairs) {
        if (line == firstThenSecond) return WordPair{first, second};
        if (line == secondThenFirst) return WordPair{second, first};
    }
    return std::nullopt;
}

const QString* LineOfCell(const QStringList& roundPairs, const BoardCell& cell) {
    for (const QString& line : roundPairs) {
        // Each line is split in turn until one matches, so the lookup grows with the round's
        // lines.
        const WordPair pair = SplitWordPair(line);
        if ((cell.kind == CellRole::Word ? pair.word : pair.meaning) == cell.text) return &line;
    }
    return nullptr;
}

}  // namespace glossimo
