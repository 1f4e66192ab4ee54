// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// A card is a pair of an English word and its Chinese meaning, each trimmed: the same pair in
// two libraries is one card, and a changed meaning makes a new card.
struct CardKey {
    QString word;
    QString meaning;

    // Trims both sides.
    static CardKey Of(const QString& word, const QString& meaning);
    friend bool operator==(const CardKey&, const CardKey&) = default;
};

}  // namespace glossimo
