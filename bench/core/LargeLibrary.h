// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>

namespace glossimo::bench {

// A working folder, removed at exit, whose catalogue lists one library of 100,000 lines
// (about 3 MB of GBK text) and whose settings select it with music off.
class LargeLibrary {
  public:
    static constexpr int kLines = 100'000;
    static constexpr const char* kName = "large";

    static const LargeLibrary& Get();

    std::filesystem::path WorkDir() const { return folder_.path().toStdString(); }
    std::filesystem::path LibFolder() const { return WorkDir() / "Lib"; }
    std::filesystem::path File() const { return LibFolder() / (std::string(kName) + ".ini"); }

  private:
    LargeLibrary();

    QTemporaryDir folder_;
};

}  // namespace glossimo::bench
