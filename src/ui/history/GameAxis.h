// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QValueAxis;

namespace glossimo {

// The horizontal axis of the history charts: challenges numbered from 1 in the order played,
// each number a whole step, with half a step of room at both ends so that the first and last
// points never sit on the chart's edge.
QValueAxis* NewGameAxis();
// Spans games 1..count, labelled at steps of 1, 2, 5, 10, 20, ... so that at most ten numbers
// show.
void FitGameAxis(QValueAxis* axis, int count);
int GameLabelStep(int count);

}  // namespace glossimo
