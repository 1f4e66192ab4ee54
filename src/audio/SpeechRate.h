// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace glossimo {

// The game sets the reading speed in words per minute, 150 being an ordinary pace (it asks for
// 150 at set-up and 120 for reading aloud). Qt's rate runs from -1 to 1 with 0 the voice's own
// pace; flite stretches each sound by 1 - 2·rate below 0 and by 1 - rate·100/175 above it.
// The rate returned stretches speech by 150/speed, so 150 gives 0 and 120 gives -0.125;
// speeds beyond what the engine reaches are clamped to -1 or 1.
double SpeedToRate(int wordsPerMinute);

}  // namespace glossimo
