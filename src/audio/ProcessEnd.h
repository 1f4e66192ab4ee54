// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace glossimo {

// Ends the process with `status`, without the destructors of static objects. Qt Multimedia 6.4
// tears its sample cache down among them, waiting for the cache's loader thread while that
// thread waits for the cache's lock: a finished program would then live on for ever. Call it
// only once every file is saved and closed and every object on the stack is gone.
[[noreturn]] inline void EndProcessSkippingStaticTeardown(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace glossimo
