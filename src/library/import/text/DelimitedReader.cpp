// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/text/DelimitedReader.h"

#include <csv.h>

#include <algorithm>
#include <memory>
#include <string>

namespace glossimo {
namespace {
// Collects libcsv's fields into pairs. The parser is fed the text in UTF-8 line by line, so
// that every row can be given the line it starts on; the separators are ASCII, never inside a
// character.
class RowCollector {
  public:
    explicit RowCollector(const std::vector<int>& claimedColumns) : claimed_(claimedColumns) {}

    SourcePairs pairs;
    int currentLine = 0;

    static void FieldEnded(void* field, size_t size, void* self) {
        static_cast<RowCollector*>(self)->AddField(static_cast<const char*>(field), size);
    }
    static void RowEnded(int, void* self) { static_cast<RowCollector*>(self)->EndRow(); }

  private:
    void AddField(const char* data, size_t size) {
        const std::string_view field(data ? data : "", data ? size : 0);
        if (columns_ == 0) {
            // The row started above the line where its first field ends by the line breaks
            // inside that (quoted) field. A quote left open to the end of the file holds the
            // last line's own break as well.
            const auto breaks = static_cast<int>(std::count(field.begin(), field.end(), '\n'));
            row_ = {std::max(1, currentLine - breaks), {}, {}, false};
        }
        const bool claimed =
            std::find(claimed_.begin(), claimed_.end(), columns_++) != claimed_.end();
        if (claimed) return;
        if (fields_ == 0) {
            row_.first = QString::fromUtf8(field.data(), std::ssize(field));
        } else if (fields_ == 1) {
            row_.second = QString::fromUtf8(field.data(), std::ssize(field));
            row_.hasSecond = true;
        }
        ++fields_;
    }

    void EndRow() {
        if (columns_ > 0) pairs.push_back(std::move(row_));
        columns_ = 0;
        fields_ = 0;
    }

    const std::vector<int>& claimed_;
    SourcePair row_;
    int columns_ = 0;
    int fields_ = 0;  // fields of the pair, claimed columns left out
};

// Only the space trims unquoted fields: a tab may be the separator itself.
int IsSpace(unsigned char c) {
    return c == ' ';
}
}  // namespace

SourcePairs ReadDelimited(const QString& text, char separator,
                          const std::vector<int>& claimedColumns) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view bytes(utf8.constData(), static_cast<size_t>(utf8.size()));
    csv_parser parser;
    if (csv_init(&parser, 0) != 0) return {};
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, IsSpace);
    RowCollector rows(claimedColumns);
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size() - 1) + 1;
        ++rows.currentLine;
        csv_parse(&parser, bytes.data() + start, end - start, RowCollector::FieldEnded,
                  RowCollector::RowEnded, &rows);
        start = end;
    }
    csv_fini(&parser, RowCollector::FieldEnded, RowCollector::RowEnded, &rows);
    return std::move(rows.pairs);
}

}  // namespace glossimo
