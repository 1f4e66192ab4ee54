// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "library/import/ImportWatch.h"

namespace glossimo {

// The bytes of a file to import, or why there are none.
struct SourceBytes {
    enum class State {
        Read,
        Unreadable,  // it could not be opened or read
        TooLarge,    // it holds more than the limit
        Stopped      // the watch asked to stop
    };
    State state = State::Unreadable;
    std::string bytes;  // when Read
};

// Reads the file in chunks of a megabyte, up to one byte past `limit` and never further,
// whatever the file is: a regular file (whose size is checked first), a pipe, or a device that
// never ends such as /dev/zero. After each chunk the watch hears the bytes read (of the file's
// size, 0 when it has none) and may stop the reading.
SourceBytes ReadSourceBytes(const std::filesystem::path& file, std::uintmax_t limit,
                            const ImportWatch& watch = {});

}  // namespace glossimo
