// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryCsv.h"

#include <QDateTime>
#include <QString>
#include <charconv>
#include <limits>
#include <vector>

namespace glossimo {
namespace {
// ReadHistory skips a line equal to this text.
constexpr std::string_view kHeader =
    "date_time,library,mode,levels_chosen,levels_finished,pairs_matched,errors,hints,"
    "seconds,accuracy_percent,outcome";
// Must match the number of columns in kHeader and of fields in FormatHistoryLine.
constexpr int kFieldCount = 11;
// IsLocalTime checks the first field against this format.
constexpr const char* kWhenFormat = "yyyy-MM-dd'T'HH:mm:ss";
// Ten years: far beyond any challenge, and small enough that the totals of a lifetime of rows
// stay exact.
constexpr double kMostSeconds = 10 * 366 * 86'400.0;

// Line breaks turn into spaces first, so a field never spans lines. Quoting is added only when a
// comma or quote remains. The text He said "hi" becomes "He said ""hi""".
std::string Quoted(std::string_view field) {
    std::string text(field);
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + '"';
}

// to_chars writes a '.' whatever the locale and rounds to the given decimals: 12.3456 with 3 gives
// 12.346.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// The fields of a line, or nothing when a quote is left open or stray text follows one.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
    // Starts with one empty field, so an empty line yields one empty field and each comma adds
    // one. For a,"b,""c""" the fields are a and b,"c".
    std::vector<std::string> fields(1);
    bool quoted = false;
    bool closed = false;  // a quoted field ended; only a comma may follow
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
                closed = true;
            }
        } else if (c == ',') {
            fields.emplace_back();
            closed = false;
        } else if (closed) {
            return std::nullopt;
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else {
            fields.back() += c;
        }
    }
    // A quote still open at the end of the line.
    if (quoted) return std::nullopt;
    return fields;
}

// A number from 0 to `highest`; from_chars also reads "inf" and "nan", which no row holds.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text,
                                  Number highest = std::numeric_limits<Number>::max()) {
    Number value{};
    const char* end = text.data() + text.size();
    // For int, "1.5" stops at the '.', so ptr misses the end and the text is refused. "-3" parses
    // but fails the range check.
    const auto result = std::from_chars(text.data(), end, value);
    const bool inRange = value >= 0 && value <= highest;  // false for NaN
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !inRange) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseChoice(const std::string& text, std::string_view yes,
                                std::string_view no) {
    if (text == yes) return true;
    if (text == no) return false;
    return std::nullopt;
}

// Accepts only text that QDateTime reads in kWhenFormat; no zone is involved.
bool IsLocalTime(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text), QString::fromLatin1(kWhenFormat))
        .isValid();
}
}  // namespace

std::string_view HistoryHeader() {
    return kHeader;
}

std::string FormatHistoryLine(const HistoryRow& row) {
    // In the order of kHeader's columns.
    const std::string fields[kFieldCount] = {
        Quoted(row.when.toStdString()),
        Quoted(row.library.toStdString()),
        row.matchMode ? "match" : "study",
        std::to_string(row.levelsChosen),
        std::to_string(row.levelsFinished),
        std::to_string(row.pairsMatched),
        std::to_string(row.errors),
        std::to_string(row.hints),
        Fixed(row.seconds, 3),
        Fixed(row.accuracy, 2),
        row.finished ? "finished" : "quit",
    };
    std::string line = fields[0];
    for (int i = 1; i < kFieldCount; ++i) line += ',' + fields[i];
    return line;
}

std::optional<HistoryRow> ParseHistoryLine(std::string_view line) {
    const auto fields = SplitFields(line);
    // The header has eleven fields too, but its words fail the checks below.
    if (!fields || fields->size() != kFieldCount) return std::nullopt;
    const std::vector<std::string>& f = *fields;
    const auto mode = ParseChoice(f[2], "match", "study");
    const auto chosen = ParseNumber<int>(f[3]);
    const auto finishedLevels = ParseNumber<int>(f[4]);
    const auto pairs = ParseNumber<int>(f[5]);
    const auto errors = ParseNumber<int>(f[6]);
    const auto hints = ParseNumber<int>(f[7]);
    const auto seconds = ParseNumber<double>(f[8], kMostSeconds);
    const auto accuracy = ParseNumber<double>(f[9], 100.0);
    const auto outcome = ParseChoice(f[10], "finished", "quit");
    // Also refused: an empty library, fewer than one level chosen, or more levels finished than
    // chosen.
    if (!IsLocalTime(f[0]) || f[1].empty() || !mode || !chosen || !finishedLevels || !pairs ||
        !errors || !hints || !seconds || !accuracy || !outcome || *chosen < 1 ||
        *finishedLevels > *chosen) {
        return std::nullopt;
    }
    return HistoryRow{QString::fromStdString(f[0]),
                      QString::fromStdString(f[1]),
                      *mode,
                      *chosen,
                      *finishedLevels,
                      *pairs,
                      *errors,
                      *hints,
                      *seconds,
                      *accuracy,
                      *outcome};
}

}  // namespace glossimo
