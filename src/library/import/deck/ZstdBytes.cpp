// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/deck/ZstdBytes.h"

#include <zstd.h>

#include <memory>

namespace glossimo {

std::optional<QByteArray> UnpackZstd(const QByteArray& packed, UnpackBudget& budget) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                       &ZSTD_freeDCtx);
    if (!context) return std::nullopt;
    QByteArray bytes;
    // The output chunk has the size zstd recommends for streaming.
    QByteArray chunk(static_cast<qsizetype>(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    ZSTD_inBuffer in{packed.constData(), static_cast<size_t>(packed.size()), 0};
    size_t pending = 0;  // 0 once a frame is complete
    while (in.pos < in.size) {
        ZSTD_outBuffer out{chunk.data(), static_cast<size_t>(chunk.size()), 0};
        // Output is made chunk by chunk until the input is consumed; frames may follow one
        // another.
        pending = ZSTD_decompressStream(context.get(), &out, &in);
        if (ZSTD_isError(pending)) return std::nullopt;
        // Each chunk is charged before it is kept, so overspending returns nothing without growing
        // `bytes`.
        if (!budget.Spend(static_cast<qint64>(out.pos))) return std::nullopt;
        bytes.append(chunk.constData(), static_cast<qsizetype>(out.pos));
    }
    // A frame cut short leaves unfinished work, possibly output still held in the context.
    while (pending != 0) {
        ZSTD_outBuffer out{chunk.data(), static_cast<size_t>(chunk.size()), 0};
        pending = ZSTD_decompressStream(context.get(), &out, &in);
        // Unfinished work that yields no output means the input ended mid-frame. Empty input skips
        // both loops and gives empty bytes.
        if (ZSTD_isError(pending) || out.pos == 0) return std::nullopt;
        if (!budget.Spend(static_cast<qint64>(out.pos))) return std::nullopt;
        bytes.append(chunk.constData(), static_cast<qsizetype>(out.pos));
    }
    return bytes;
}

}  // namespace glossimo
