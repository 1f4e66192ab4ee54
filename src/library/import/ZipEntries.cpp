// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/ZipEntries.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>
#include <algorithm>

namespace glossimo {
namespace {
constexpr qint64 kChunk = 1 << 16;
constexpr qint64 kWatchEvery = 1 << 20;

// The most an entry of `packed` bytes may unpack to before it counts as a bomb.
qint64 RatioAllowance(qint64 packed) {
    return std::max(kRatioFreeBytes, packed * kPackingRatioLimit);
}

// One entry, unpacked as it is read. Every byte is spent from the package's budget; a read
// that overspends it, passes the entry's ratio allowance or comes after a stop fails, so that
// the reader of the stream sees its input end early.
class EntryStream : public QIODevice {
  public:
    EntryStream(QuaZip& zip, UnpackBudget& budget, const ImportWatch& watch, bool& stopped,
                const QuaZipFileInfo64& info)
        : file_(&zip),
          budget_(budget),
          watch_(watch),
          stopped_(stopped),
          allowance_(RatioAllowance(static_cast<qint64>(info.compressedSize))),
          claimed_(static_cast<qint64>(info.uncompressedSize)) {}
    // ReadWhole may have closed the entry already; QuaZip warns of a second close.
    ~EntryStream() override {
        if (file_.isOpen()) file_.close();
    }

    bool OpenEntry() {
        if (claimed_ > allowance_ || claimed_ > budget_.Left()) {
            budget_.Overspend();  // refused from its header, before a byte is unpacked
            return false;
        }
        return file_.open(QIODevice::ReadOnly) && open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // True when the entry unpacked to its end with the checksum it names (checked on closing).
    bool ReadWhole() {
        file_.close();
        return !damaged_ && file_.getZipError() == UNZ_OK;
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (budget_.Overspent() || stopped_) return -1;
        const qint64 read = file_.read(data, std::min(maxSize, kChunk));
        if (read < 0 || file_.getZipError() != UNZ_OK) {
            damaged_ = true;
            return -1;
        }
        if (read == 0) return 0;
        const qint64 before = unpacked_;
        unpacked_ += read;
        if (unpacked_ > allowance_ || !budget_.Spend(read)) {
            budget_.Overspend();
            return -1;
        }
        if (before / kWatchEvery != unpacked_ / kWatchEvery) {
            watch_.Progressed(unpacked_, claimed_);
            stopped_ = watch_.Stopped();
        }
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QuaZipFile file_;
    UnpackBudget& budget_;
    const ImportWatch& watch_;
    bool& stopped_;
    qint64 allowance_;
    qint64 claimed_;
    qint64 unpacked_ = 0;
    bool damaged_ = false;
};
}  // namespace

struct ZipEntries::Archive {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QuaZip zip{&buffer};
    QStringList names;
    ImportWatch watch;
    UnpackBudget budget;
    bool stopped = false;
};

namespace {
std::unique_ptr<EntryStream> OpenStream(ZipEntries::Archive& a, const QString& name) {
    if (a.stopped || a.budget.Overspent() || !a.names.contains(name) ||
        !a.zip.setCurrentFile(name)) {
        return nullptr;
    }
    QuaZipFileInfo64 info;
    if (!a.zip.getCurrentFileInfo(&info)) return nullptr;
    auto stream = std::make_unique<EntryStream>(a.zip, a.budget, a.watch, a.stopped, info);
    if (!stream->OpenEntry()) return nullptr;
    return stream;
}
}  // namespace

ZipEntries::ZipEntries(std::string_view zipBytes, const ImportWatch& watch)
    : archive_(std::make_unique<Archive>()) {
    archive_->bytes = QByteArray(zipBytes.data(), static_cast<qsizetype>(zipBytes.size()));
    archive_->watch = watch;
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

std::unique_ptr<QIODevice> ZipEntries::Open(const QString& name) {
    return OpenStream(*archive_, name);
}

std::optional<QByteArray> ZipEntries::Read(const QString& name) {
    const std::unique_ptr<EntryStream> stream = OpenStream(*archive_, name);
    if (!stream) return std::nullopt;
    QByteArray bytes;
    for (QByteArray chunk = stream->read(kChunk); !chunk.isEmpty(); chunk = stream->read(kChunk)) {
        bytes += chunk;
    }
    // A failed read (damage, the budget, a stop) ends the loop as the entry's end does.
    if (!stream->ReadWhole() || Halt()) return std::nullopt;
    return bytes;
}

UnpackBudget& ZipEntries::Budget() {
    return archive_->budget;
}

std::optional<Refusal> ZipEntries::Halt() const {
    if (archive_->budget.Overspent()) return Refusal::UnpackedTooLarge;
    if (archive_->stopped) return Refusal::Stopped;
    return std::nullopt;
}

}  // namespace glossimo
