// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "settings/SettingsStore.h"

namespace glossimo {

// The player's word book: a library whose lines the daily review brings in as new words, so
// many a day. Two keys of their own in the settings file, beside the nine settings: the
// book's catalogue name, held as GBK bytes like the voice, and the new words per day. A file
// without the name, or with an empty one, has no word book, as before the keys existed; a
// count that is missing or no number reads as the default, one outside the range as its
// nearest end.
inline constexpr std::string_view kWordBookKey = "WordBook";
inline constexpr std::string_view kWordBookDailyKey = "WordBookDaily";
inline constexpr int kDefaultNewWordsPerDay = 18;  // one board
inline constexpr int kFewestNewWordsPerDay = 9;
inline constexpr int kMostNewWordsPerDay = 90;
inline constexpr int kNewWordsPerDayStep = 9;

struct WordBookPlan {
    QString book;
    int newWordsPerDay = kDefaultNewWordsPerDay;
    friend bool operator==(const WordBookPlan&, const WordBookPlan&) = default;
};

std::optional<WordBookPlan> ReadWordBook(const SettingsStore& store);
// Nothing ends the plan: the name is stored empty, and the count kept for the next book. A
// count outside the range is stored at its nearest end.
void WriteWordBook(SettingsStore& store, const std::optional<WordBookPlan>& plan);

}  // namespace glossimo
