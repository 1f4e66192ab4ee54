#include "game/PairTest.h"

namespace glossimo {

std::optional<WordPair> FindPair(const LineList& roundPairs, const std::string& first,
                                 const std::string& second) {
    const std::string firstThenSecond = first + "/" + second;
    const std::string secondThenFirst = second + "/" + first;
    for (const std::string& line : roundPairs) {
        if (line == firstThenSecond) return WordPair{first, second};
        if (line == secondThenFirst) return WordPair{second, first};
    }
    return std::nullopt;
}

}  // namespace glossimo
