// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "settings/WordBookSetting.h"

namespace glossimo {

// What the library box's menu offers: the library it shows, whether that can be a word book
// (the daily review, which has no lines of its own, cannot), and the book set now.
struct WordBookOffer {
    QString library;
    bool canBeBook = false;
    std::optional<WordBookPlan> plan;
};

}  // namespace glossimo
