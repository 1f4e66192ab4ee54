/*
 * Finds which round line, written as "word/meaning", a pair of cell texts or a single cell belongs
 * to. Matching compares whole bytes, and the first line in round order wins.
 */
#include "game/PairTest.h"

namespace glossimo {

std::optional<WordPair> FindPair(const LineList& roundPairs, const std::string& first,
                                 const std::string& second) {
    const std::string firstThenSecond = first + "/" + second;
    const std::string secondThenFirst = second + "/" + first;
    for (const std::string& line : roundPairs) {
        // Both orders are tried on each line before moving to the next, so the earliest line
        // matching either order decides.
        if (line == firstThenSecond) return WordPair{first, second};
        if (line == secondThenFirst) return WordPair{second, first};
    }
    return std::nullopt;
}

const std::string* LineOfCell(const LineList& roundPairs, const BoardCell& cell) {
    for (const std::string& line : roundPairs) {
        const WordPair pair = SplitWordPair(line);
        // Only the cell's own side is compared; the same text on the other side does not count.
        if ((cell.kind == CellRole::Word ? pair.word : pair.meaning) == cell.text) return &line;
    }
    return nullptr;
}

}  // namespace glossimo
