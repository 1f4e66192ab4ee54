/*
 * Holds the fixed list of level-count choices and turns the setup's stored indexes into their
 * texts. Any index outside its list gives an empty string, and so does any level choice before the
 * list is marked filled.
 */
#include "game/Setup.h"

#include "common/Gbk.h"

namespace glossimo {

const std::vector<LevelChoice>& LevelChoices() {
    static const std::vector<LevelChoice> choices{
        {Utf8ToGbk("单关"), 1},  {Utf8ToGbk("5关"), 5},   {Utf8ToGbk("10关"), 10},
        {Utf8ToGbk("20关"), 20}, {Utf8ToGbk("50关"), 50}, {Utf8ToGbk("100关"), 100},
    };
    return choices;
}

std::string Setup::LibraryText() const {
    const bool selected = libraryIndex >= 0 && libraryIndex < static_cast<int>(libraries.size());
    return selected ? libraries[libraryIndex] : std::string();
}

std::string Setup::LevelChoiceText() const {
    const auto& choices = LevelChoices();
    // Level 0 gives no text until levelChoicesFilled has been set at start-up.
    const bool selected = levelChoicesFilled && levelChoiceIndex >= 0 &&
                          levelChoiceIndex < static_cast<int>(choices.size());
    return selected ? choices[levelChoiceIndex].text : std::string();
}

}  // namespace glossimo
