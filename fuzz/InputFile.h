// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "common/FileIo.h"

namespace glossimo::fuzz {

// The fuzzer's input written to a file of the given name in a folder of this run, for the
// parsers that read their file themselves. One file per target: each run is one process.
class InputFile {
  public:
    explicit InputFile(const char* name)
        : path_(std::filesystem::path(folder_.path().toStdString()) / name) {}

    const std::filesystem::path& Write(std::string_view bytes) const {
        if (!WriteFileAtomically(path_, bytes)) std::abort();
        return path_;
    }

  private:
    QTemporaryDir folder_;
    std::filesystem::path path_;
};

}  // namespace glossimo::fuzz
