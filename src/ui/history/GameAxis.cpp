// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/GameAxis.h"

#include <QValueAxis>
#include <algorithm>

namespace glossimo {

namespace {
constexpr int kMostLabels = 10;
constexpr double kRoom = 0.5;
}  // namespace

QValueAxis* NewGameAxis() {
    auto* axis = new QValueAxis;
    axis->setTitleText(QStringLiteral("第几次挑战"));
    axis->setLabelFormat("%d");
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setMinorTickCount(0);
    return axis;
}

void FitGameAxis(QValueAxis* axis, int count) {
    // For example, count 0 is treated as 1, which gives a range of 0.5 to 1.5, so the axis is
    // never empty.
    axis->setRange(1 - kRoom, std::max(count, 1) + kRoom);
    axis->setTickInterval(GameLabelStep(count));
}

// Tries steps 1, 2, 5, 10, 20, 50 and so on, returning the first that gives at most ten labels.
// For example, 25 games fail at 1 (10) and at 2 (20), then return 5 (50). A count of 0 or less
// returns 1.
int GameLabelStep(int count) {
    for (int step = 1;; step *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (count <= kMostLabels * step * factor) return step * factor;
        }
    }
}

}  // namespace glossimo
