// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ScoreBook.h"

#include <algorithm>
#include <optional>

#include "common/ByteFields.h"
#include "common/FileIo.h"
#include "common/Gb18030.h"
#include "common/UnreadableFile.h"
#include "records/Tags.h"

namespace glossimo {
namespace {
// A stored number that is not a 32-bit decimal integer (a damaged or hand-edited line)
// gives nothing.
std::optional<std::int32_t> StoredNumber(std::string_view line, std::string_view name) {
    return ParseInt32(GetTag(line, name));
}

bool IsDamaged(std::string_view line) {
    return !StoredNumber(line, "TMI") || !StoredNumber(line, "ERR");
}

bool BeatsStored(std::string_view line, std::int32_t timeUnits, std::int32_t errors) {
    const std::int32_t storedUnits = *StoredNumber(line, "TMI");
    const std::int32_t storedErrors = *StoredNumber(line, "ERR");
    return errors < storedErrors || (errors == storedErrors && timeUnits < storedUnits);
}

std::string StandardLine(std::string_view key, std::string_view timeText, std::int32_t timeUnits,
                         std::int32_t errors) {
    return std::string(key) + "<TMS>" + std::string(timeText) + "</TMS><TMI>" +
           std::to_string(timeUnits) + "</TMI><ERR>" + std::to_string(errors) + "</ERR>";
}

std::string FileKey(const QString& library, const QString& level) {
    return RecordKey(EncodeGb18030(library), EncodeGb18030(level));
}

// The first line holding the key is the record; later lines with the same key are never used.
// The index of that line, or the number of lines when there is none.
size_t FindRecord(const LineList& lines, std::string_view key) {
    const auto record = std::find_if(lines.begin(), lines.end(), [key](const std::string& line) {
        return line.find(key) != std::string::npos;
    });
    return static_cast<size_t>(record - lines.begin());
}
}  // namespace

std::string RecordKey(std::string_view library, std::string_view level) {
    return "<LIB>" + std::string(library) + "</LIB><LEV>" + std::string(level) + "</LEV>";
}

ScoreBook::LoadResult ScoreBook::Load(const std::filesystem::path& file) {
    sinceUnreadLoad_.clear();
    std::optional<LineList> lines = LoadLines(file);
    unread_ = PresentButUnreadable(file, lines);
    if (lines) {
        lines_ = std::move(*lines);
        return LoadResult::Loaded;
    }
    lines_.clear();
    if (unread_ || !SaveLines(file, lines_)) return LoadResult::CreateFailed;
    return LoadResult::CreatedEmpty;
}

void ScoreBook::ReloadIfUnread(const std::filesystem::path& file) {
    if (!unread_) return;
    std::optional<LineList> lines = LoadLines(file);
    if (!lines) return;
    lines_ = std::move(*lines);
    unread_ = false;
    for (const Result& result : sinceUnreadLoad_) Apply(result);
    sinceUnreadLoad_.clear();
}

bool ScoreBook::Save(const std::filesystem::path& file) const {
    return !unread_ && SaveLines(file, lines_);
}

QString ScoreBook::RecordText(const QString& library, const QString& level) const {
    const size_t record = FindRecord(lines_, FileKey(library, level));
    if (record == lines_.size()) return {};
    const std::string& line = lines_[record];
    return DecodeGb18030(GetTag(line, "ERR") + "ERR/" + Trim(GetTag(line, "TMS")) + "(R)");
}

bool ScoreBook::Update(const QString& library, const QString& level, const QString& timeText,
                       std::int32_t timeUnits, std::int32_t errors) {
    Result result{FileKey(library, level), EncodeGb18030(timeText), timeUnits, errors};
    const bool changed = Apply(result);
    if (changed && unread_) sinceUnreadLoad_.push_back(std::move(result));
    return changed;
}

bool ScoreBook::Apply(const Result& result) {
    const std::string& key = result.key;
    const size_t record = FindRecord(lines_, key);
    if (record == lines_.size()) {
        lines_.push_back(StandardLine(key, result.timeText, result.timeUnits, result.errors));
        return true;
    }
    std::string& line = lines_[record];
    if (IsDamaged(line)) {
        // The missing or broken element cannot be set in place, so the line is rebuilt.
        const std::string before = line.substr(0, line.find(key));
        line = before + StandardLine(key, result.timeText, result.timeUnits, result.errors);
        return true;
    }
    if (!BeatsStored(line, result.timeUnits, result.errors)) return false;
    std::string updated = SetTag(line, "TMS", result.timeText);
    updated = SetTag(updated, "ERR", std::to_string(result.errors));
    updated = SetTag(updated, "TMI", std::to_string(result.timeUnits));
    // An element whose closing tag is lost reaches to a later one and takes the elements
    // between into its value; setting it removes them. Such a line is rebuilt as well.
    const bool readsBack = StoredNumber(updated, "TMI") == result.timeUnits &&
                           StoredNumber(updated, "ERR") == result.errors;
    line = readsBack ? updated
                     : line.substr(0, line.find(key)) +
                           StandardLine(key, result.timeText, result.timeUnits, result.errors);
    return true;
}

}  // namespace glossimo
