#include "records/ScoreBook.h"

#include <algorithm>

#include "common/ByteText.h"
#include "common/FileIo.h"
#include "records/Tags.h"

namespace glossimo {
namespace {
// A stored number that is not a 32-bit decimal integer (a damaged or hand-edited line)
// gives nothing, and the caller lets any new result beat it.
std::optional<std::int32_t> StoredNumber(std::string_view line, std::string_view name) {
    return ParseInt32(GetTag(line, name));
}

bool BeatsStored(std::string_view line, std::int32_t timeUnits, std::int32_t errors) {
    const std::optional<std::int32_t> storedUnits = StoredNumber(line, "TMI");
    const std::optional<std::int32_t> storedErrors = StoredNumber(line, "ERR");
    if (!storedUnits || !storedErrors) return true;
    return errors < *storedErrors || (errors == *storedErrors && timeUnits < *storedUnits);
}

// The first line holding the key is the record; later lines with the same key are never used.
LineList::const_iterator FindRecord(const LineList& lines, std::string_view library,
                                    std::string_view level) {
    const std::string key = RecordKey(library, level);
    return std::find_if(lines.begin(), lines.end(), [&key](const std::string& line) {
        return line.find(key) != std::string::npos;
    });
}
}  // namespace

std::string RecordKey(std::string_view library, std::string_view level) {
    return "<LIB>" + std::string(library) + "</LIB><LEV>" + std::string(level) + "</LEV>";
}

// An existing file that cannot be read is left alone: writing the empty book over it would
// throw away every record it holds.
ScoreBook::LoadResult ScoreBook::Load(const std::filesystem::path& file) {
    if (std::optional<LineList> lines = LoadLines(file)) {
        lines_ = std::move(*lines);
        return LoadResult::Loaded;
    }
    lines_.clear();
    std::error_code error;
    const bool present = std::filesystem::symlink_status(file, error).type() !=
                         std::filesystem::file_type::not_found;
    if (present || !SaveLines(file, lines_)) return LoadResult::CreateFailed;
    return LoadResult::CreatedEmpty;
}

bool ScoreBook::Save(const std::filesystem::path& file) const {
    return SaveLines(file, lines_);
}

std::string ScoreBook::RecordText(std::string_view library, std::string_view level) const {
    const auto line = FindRecord(lines_, library, level);
    if (line == lines_.end()) return {};
    return GetTag(*line, "ERR") + "ERR/" + Trim(GetTag(*line, "TMS")) + "(R)";
}

bool ScoreBook::Update(std::string_view library, std::string_view level, std::string_view timeText,
                       std::int32_t timeUnits, std::int32_t errors) {
    const auto record = FindRecord(lines_, library, level);
    if (record == lines_.end()) {
        lines_.push_back(RecordKey(library, level) + "<TMS>" + std::string(timeText) +
                         "</TMS><TMI>" + std::to_string(timeUnits) + "</TMI><ERR>" +
                         std::to_string(errors) + "</ERR>");
        return true;
    }
    if (!BeatsStored(*record, timeUnits, errors)) return false;
    std::string& line = lines_[static_cast<size_t>(record - lines_.begin())];
    line = SetTag(line, "TMS", timeText);
    line = SetTag(line, "ERR", std::to_string(errors));
    line = SetTag(line, "TMI", std::to_string(timeUnits));
    return true;
}

}  // namespace glossimo
