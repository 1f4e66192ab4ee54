// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/setup/Setup.h"

namespace glossimo {

// The list is built once, on the first call, and then returned by reference.
// Setup::levelChoiceIndex indexes into it, so the order of the entries is the order of the list
// box.
const std::vector<LevelChoice>& LevelChoices() {
    static const std::vector<LevelChoice> choices{
        {QStringLiteral("单关"), 1},  {QStringLiteral("5关"), 5},   {QStringLiteral("10关"), 10},
        {QStringLiteral("20关"), 20}, {QStringLiteral("50关"), 50}, {QStringLiteral("100关"), 100},
    };
    return choices;
}

QString Setup::LibraryText() const {
    // An index of -1, or one past the end after the catalogue has shrunk, gives empty text.
    const bool selected = libraryIndex >= 0 && libraryIndex < libraries.size();
    return selected ? libraries[libraryIndex] : QString();
}

QString Setup::LevelChoiceText() const {
    const auto& choices = LevelChoices();
    // Until the list has been filled during start-up, even an index in range shows no text.
    const bool selected = levelChoicesFilled && levelChoiceIndex >= 0 &&
                          levelChoiceIndex < static_cast<int>(choices.size());
    return selected ? choices[levelChoiceIndex].text : QString();
}

}  // namespace glossimo
