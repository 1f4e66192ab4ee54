#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/LineList.h"

namespace glossimo {

inline constexpr const char* kScoreFileName = "ScoreList.ini";

// "<LIB>library</LIB><LEV>level</LEV>": a line holding this anywhere is that record's line.
std::string RecordKey(std::string_view library, std::string_view level);

// The match-mode records, one line each, in file order; other lines are kept as they are.
class ScoreBook {
  public:
    enum class LoadResult { Loaded, CreatedEmpty, CreateFailed };

    // Reads the file; when it cannot be read, starts empty and writes an empty file.
    LoadResult Load(const std::filesystem::path& file);
    // Replaces the file atomically; false when the write failed (the lines stay in memory).
    bool Save(const std::filesystem::path& file) const;

    // The record panel's text, "3ERR/0:5:12.345(R)", or empty when there is no record.
    std::string RecordText(std::string_view library, std::string_view level) const;

    // Adds or improves the record (fewer errors, or equal errors and fewer time units);
    // true when the book changed. A stored TMI or ERR that is not a decimal integer counts
    // as beaten.
    bool Update(std::string_view library, std::string_view level, std::string_view timeText,
                std::int32_t timeUnits, std::int32_t errors);

    const LineList& Lines() const { return lines_; }

  private:
    LineList lines_;
};

}  // namespace glossimo
