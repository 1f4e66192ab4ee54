// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace glossimo::test {

// Writes a soft sine tone as a 16-bit mono PCM WAVE file at 22050 Hz.
void WriteToneFile(const std::filesystem::path& file, int milliseconds, double hz = 440.0);

}  // namespace glossimo::test
