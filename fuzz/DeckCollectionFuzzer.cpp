// SPDX-License-Identifier: GPL-3.0-or-later
// The collection inside a deck package: any bytes read as an SQLite collection, and the same
// bytes unpacked as zstd (as a newer package stores it) and read again.
#include <QByteArray>

#include "FuzzCheck.h"
#include "library/import/deck/DeckReader.h"
#include "library/import/deck/ZstdBytes.h"

namespace glossimo::fuzz {
namespace {
// Bounded well below the import's own limit, so that each input stays quick.
constexpr qsizetype kUnpackedLimit = 16 * 1024 * 1024;

// Each note gives one pair, numbered in order.
void CheckNotes(const QByteArray& collection) {
    const auto pairs = ReadCollection(collection);
    if (!pairs) return;
    for (size_t i = 0; i < pairs->size(); ++i) {
        Require((*pairs)[i].line == static_cast<int>(i) + 1, "a note names its place");
    }
}
}  // namespace
}  // namespace glossimo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::CheckNotes(bytes);
    UnpackBudget budget(fuzz::kUnpackedLimit);
    if (const auto unpacked = UnpackZstd(bytes, budget)) {
        fuzz::Require(unpacked->size() <= fuzz::kUnpackedLimit, "unpacking keeps to its budget");
        fuzz::CheckNotes(*unpacked);
    }
    return 0;
}
