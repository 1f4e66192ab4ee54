#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

namespace glossimo {

// The files inside zip bytes, read in memory. Entries larger than kZipEntryLimit when unpacked
// are refused, so that a small file cannot unpack into gigabytes.
class ZipEntries {
  public:
    static constexpr qint64 kZipEntryLimit = 256 * 1024 * 1024;

    explicit ZipEntries(std::string_view zipBytes);
    ~ZipEntries();
    ZipEntries(const ZipEntries&) = delete;
    ZipEntries& operator=(const ZipEntries&) = delete;

    // False when the bytes are no zip that can be listed.
    bool IsOpen() const;
    bool Has(const QString& name) const;
    // The unpacked bytes of the entry; nothing when it is missing, too large or damaged.
    std::optional<QByteArray> Read(const QString& name) const;

  private:
    struct Archive;
    std::unique_ptr<Archive> archive_;
};

}  // namespace glossimo
