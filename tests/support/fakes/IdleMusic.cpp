// SPDX-License-Identifier: GPL-3.0-or-later
#include "IdleMusic.h"

namespace glossimo::test {

bool IdleMusic::Open(const std::filesystem::path& file) {
    // Every path is recorded in order; playback stops and opening succeeds.
    opened.push_back(file);
    playing_ = false;
    return true;
}

}  // namespace glossimo::test
