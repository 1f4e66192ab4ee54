// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace glossimo::test {

// A fixture with a fresh folder outside the checkout, removed after each test, and plain
// standard-library file access so that the code under test never checks itself.
class TempFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path Root() const { return folder_.path().toStdString(); }

    static void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    // What a path may run into, side by side in the folder: "file" (one byte), "folder",
    // "loop" (a link to itself) and "dangling" (a link to nothing).
    void MakePathObstacles() const {
        WriteBytes(Root() / "file", "x");
        std::filesystem::create_directory(Root() / "folder");
        std::filesystem::create_symlink("loop", Root() / "loop");
        std::filesystem::create_symlink("nowhere", Root() / "dangling");
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    QTemporaryDir folder_;
};

}  // namespace glossimo::test
