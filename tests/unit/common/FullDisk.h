// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace glossimo::test {

// Lowers the largest file this process may write, so that even root meets a failing write:
// a write past `bytes` fails with EFBIG (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// A folder on a file system that can be filled to the brim: a small tmpfs of its own when this
// process may mount one (root, in a mount namespace made for this process, so that nothing stays
// mounted when it ends), or else the folder as it is, where Fill() lowers the file size limit
// to one byte instead. Files laid down before Fill() stay readable and writable as they are.
class FullFileSystem {
  public:
    explicit FullFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        mounted_ =
            OwnMountNamespace() && mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    ~FullFileSystem() {
        limit_.reset();
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Leaves no byte free for a write: the tmpfs is filled with `FillerName()`.
    void Fill() {
        if (!mounted_) {
            limit_.emplace(1);
            return;
        }
        std::ofstream filler(folder_ / FillerName(), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), std::ssize(block))) filler.flush();
    }

    static const char* FillerName() { return "filler"; }
    std::string Kind() const { return mounted_ ? "a full tmpfs" : "a file size limit"; }

  private:
    // A mount namespace of this process's own, whose mounts are private; false when this
    // process may not have one (not root, or already sharing its files with other threads).
    static bool OwnMountNamespace() {
        static const bool own = unshare(CLONE_NEWNS) == 0 &&
                                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }

    std::filesystem::path folder_;
    bool mounted_ = false;
    std::optional<FileSizeLimit> limit_;
};

}  // namespace glossimo::test
