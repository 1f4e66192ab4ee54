// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/SourceBytes.h"

#include <fstream>
#include <system_error>

namespace glossimo {
namespace {
constexpr std::uintmax_t kChunk = 1024 * 1024;

// The size of a regular file; 0 for anything else, which tells no size.
std::uintmax_t RegularSize(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return 0;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}
}  // namespace

SourceBytes ReadSourceBytes(const std::filesystem::path& file, std::uintmax_t limit,
                            const ImportWatch& watch) {
    using State = SourceBytes::State;
    // A pipe or device gives 0 here and passes this check; the read loop's cap then bounds it.
    const std::uintmax_t size = RegularSize(file);
    if (size > limit) return {State::TooLarge, {}};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {State::Unreadable, {}};
    SourceBytes source{State::Read, {}};
    source.bytes.reserve(size);
    // Reading goes on only while at most limit bytes are held; each chunk asks for no more than
    // limit + 1 in total. With a limit of 10, an 11th byte ends the loop and marks the file
    // TooLarge.
    while (in && source.bytes.size() <= limit) {
        const std::size_t at = source.bytes.size();
        const std::size_t wanted = std::min(kChunk, limit + 1 - at);
        source.bytes.resize(at + wanted);
        in.read(source.bytes.data() + at, static_cast<std::streamsize>(wanted));
        // The string shrinks to the bytes actually read, so a short last chunk leaves no padding.
        source.bytes.resize(at + static_cast<std::size_t>(in.gcount()));
        // A read of nothing means end of file, and ends the loop before the watch hears a repeat.
        if (in.gcount() == 0) break;
        watch.Progressed(static_cast<qint64>(source.bytes.size()), static_cast<qint64>(size));
        if (watch.Stopped()) return {State::Stopped, {}};
    }
    if (source.bytes.size() > limit) return {State::TooLarge, {}};
    // bad() tells a failed read apart from the end of file, which only sets eof and fail.
    if (in.bad()) return {State::Unreadable, {}};
    return source;
}

}  // namespace glossimo
