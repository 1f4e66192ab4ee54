// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/LineList.h"

namespace glossimo {

inline constexpr const char* kScoreFileName = "ScoreList.ini";

// "<LIB>library</LIB><LEV>level</LEV>": a line holding this anywhere is that record's line.
std::string RecordKey(std::string_view library, std::string_view level);

// The match-mode records, one line each, in file order; other lines are kept as they are. The
// file is GBK bytes, and its lines stay bytes here, so that a line is found and kept byte for
// byte; the library, level and time texts are encoded to GBK to build a record's key and line.
class ScoreBook {
  public:
    enum class LoadResult { Loaded, CreatedEmpty, CreateFailed };

    // Reads the file; when it is missing, starts empty and writes an empty file. A file that
    // is present but unreadable (see PresentButUnreadable) is left alone and the book starts
    // empty: its records are unknown, so Save refuses to write over it.
    LoadResult Load(const std::filesystem::path& file);
    // Reads the file again when the last load could not; on success its lines become the
    // book, with the results updated since the load applied to them.
    void ReloadIfUnread(const std::filesystem::path& file);
    // Replaces the file atomically; false when the write failed or the file was never read
    // (the lines stay in memory either way).
    bool Save(const std::filesystem::path& file) const;

    // The record panel's text, "3ERR/0:5:12.345(R)", or empty when there is no record.
    QString RecordText(const QString& library, const QString& level) const;

    // Adds or improves the record (fewer errors, or equal errors and fewer time units);
    // true when the book changed. A stored line whose TMI or ERR is missing or no decimal
    // integer counts as beaten and is rewritten whole, keeping the text before its key.
    bool Update(const QString& library, const QString& level, const QString& timeText,
                std::int32_t timeUnits, std::int32_t errors);

    const LineList& Lines() const { return lines_; }

  private:
    // A result as the file spells it.
    struct Result {
        std::string key;
        std::string timeText;
        std::int32_t timeUnits;
        std::int32_t errors;
    };

    bool Apply(const Result& result);

    LineList lines_;
    bool unread_ = false;
    std::vector<Result> sinceUnreadLoad_;  // kept only while the file is unread
};

}  // namespace glossimo
