// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// One ended challenge in the progress history.
struct HistoryRow {
    QString when;  // local date and time, ISO 8601 without zone: 2026-12-13T11:40:05
    QString library;
    bool matchMode = false;  // false: study mode
    int levelsChosen = 0;
    int levelsFinished = 0;
    int pairsMatched = 0;
    int errors = 0;
    int hints = 0;
    double seconds = 0;     // playing time, deals to last match, in seconds
    double accuracy = 0;    // percent, 0..100
    bool finished = false;  // false: quit
    friend bool operator==(const HistoryRow&, const HistoryRow&) = default;
};

}  // namespace glossimo
