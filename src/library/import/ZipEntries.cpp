#include "library/import/ZipEntries.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>

namespace glossimo {
namespace {
constexpr qint64 kChunk = 1 << 16;
}  // namespace

struct ZipEntries::Archive {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QuaZip zip{&buffer};
    QStringList names;
};

ZipEntries::ZipEntries(std::string_view zipBytes) : archive_(std::make_unique<Archive>()) {
    archive_->bytes = QByteArray(zipBytes.data(), static_cast<qsizetype>(zipBytes.size()));
    if (archive_->zip.open(QuaZip::mdUnzip)) archive_->names = archive_->zip.getFileNameList();
}

ZipEntries::~ZipEntries() {
    archive_->zip.close();
}

bool ZipEntries::IsOpen() const {
    return archive_->zip.isOpen();
}

bool ZipEntries::Has(const QString& name) const {
    return archive_->names.contains(name);
}

std::optional<QByteArray> ZipEntries::Read(const QString& name) const {
    if (!Has(name) || !archive_->zip.setCurrentFile(name)) return std::nullopt;
    QuaZipFileInfo64 info;
    if (!archive_->zip.getCurrentFileInfo(&info) ||
        static_cast<qint64>(info.uncompressedSize) > kZipEntryLimit) {
        return std::nullopt;
    }
    QuaZipFile file(&archive_->zip);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // In chunks, so that an entry whose header understates its size stops at the limit.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.uncompressedSize));
    while (!file.atEnd() && bytes.size() <= kZipEntryLimit) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty()) break;
        bytes += chunk;
    }
    const bool whole = file.getZipError() == UNZ_OK && bytes.size() <= kZipEntryLimit;
    file.close();
    if (!whole || file.getZipError() != UNZ_OK) return std::nullopt;
    return bytes;
}

}  // namespace glossimo
