// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileIo.h"

#include <sys/stat.h>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

namespace glossimo {
namespace {
// Paths are built from UTF-8 names, the encoding Qt uses for file names on Linux.
QString ToQtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    QFile file(ToQtPath(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

Presence CheckPresence(const std::filesystem::path& path, std::string& problem) {
    problem.clear();
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) return Presence::Present;
    // Only ENOENT says that nothing is there; "not a folder", "name too long", a link loop or
    // no access leave it unknown.
    const int error = errno;
    if (error == ENOENT) return Presence::Absent;
    problem = std::generic_category().message(error);
    return Presence::Unknown;
}

bool IsPresent(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    QSaveFile file(ToQtPath(path));
    // Unbuffered, so that every failing write is seen here: a buffered QSaveFile (Qt 6.4) that
    // fails only when commit() flushes its buffer says nothing and renames the short file over
    // the real one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<LineList> LoadLines(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

bool SaveLines(const std::filesystem::path& path, const LineList& lines) {
    return WriteFileAtomically(path, JoinLines(lines));
}

}  // namespace glossimo
