// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WordBookSetting.h"

#include <algorithm>
#include <string>

#include "common/ByteFields.h"
#include "common/Gb18030.h"
#include "common/PlainText.h"

namespace glossimo {
namespace {
int InRange(int newWordsPerDay) {
    // For example, 5 becomes 9 and 200 becomes 90.
    return std::clamp(newWordsPerDay, kFewestNewWordsPerDay, kMostNewWordsPerDay);
}
}  // namespace

std::optional<WordBookPlan> ReadWordBook(const SettingsStore& store) {
    // A name made only of whitespace is trimmed to empty and counts as no word book.
    const QString book = TrimPlain(DecodeGb18030(store.Get(kWordBookKey)));
    if (book.isEmpty()) return std::nullopt;
    // The daily count is read only once a book is present.
    const int perDay = ParseInt32(store.Get(kWordBookDailyKey)).value_or(kDefaultNewWordsPerDay);
    return WordBookPlan{book, InRange(perDay)};
}

void WriteWordBook(SettingsStore& store, const std::optional<WordBookPlan>& plan) {
    if (!plan) {
        // Only the name is cleared; the WordBookDaily line is left untouched.
        store.Set(kWordBookKey, "");
        return;
    }
    // The name is stored trimmed, the same way ReadWordBook trims it.
    store.Set(kWordBookKey, EncodeGb18030(TrimPlain(plan->book)));
    store.Set(kWordBookDailyKey, std::to_string(InRange(plan->newWordsPerDay)));
}

}  // namespace glossimo
