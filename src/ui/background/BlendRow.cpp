// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/background/BlendRow.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace glossimo {

namespace {

void BlendBytes(const std::uint8_t* current, const std::uint8_t* next, std::uint8_t* output,
                int count, int level) {
    const auto nextWeight = static_cast<std::uint32_t>(level);
    const std::uint32_t currentWeight = 256 - nextWeight;
    for (int j = 0; j < count; ++j) {
        output[j] =
            static_cast<std::uint8_t>((current[j] * currentWeight + next[j] * nextWeight) >> 8);
    }
}

#if defined(__x86_64__)

constexpr int kBlockBytes = 32;

__attribute__((target("avx2"))) inline void BlendBlock(const std::uint8_t* current,
                                                       const std::uint8_t* next,
                                                       std::uint8_t* output, __m256i weights) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(current));
    const __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next));
    const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(c, n), weights);
    const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(c, n), weights);
    const __m256i blended =
        _mm256_packus_epi16(_mm256_srli_epi16(low, 7), _mm256_srli_epi16(high, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(output), blended);
}

// The fade steps the level by 2. At an even level 2h the weights halve to 128 - h and h, and
// from 2 to 254 both fit the signed bytes of the multiply-add instruction, which then blends
// a block in a handful of instructions, so that the blend waits on memory alone. The halved
// sum stays below 2^15 and never saturates; shifting it by 7 instead of 8 undoes the halving.
// Unpacking and packing both work within each 16-byte half, so the bytes come back in order.
// Needs a row of at least one block.
__attribute__((target("avx2"))) void BlendEvenLevelBlocks(const std::uint8_t* current,
                                                          const std::uint8_t* next,
                                                          std::uint8_t* output, int count,
                                                          int level) {
    const int half = level / 2;
    // Each 16-bit lane weighs a byte of Current (its low byte) and the same byte of Next.
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((half << 8) | (128 - half)));
    int done = 0;
    for (; done + kBlockBytes <= count; done += kBlockBytes) {
        BlendBlock(current + done, next + done, output + done, weights);
    }
    // The bytes left over are blended as part of the row's last whole block: the bytes it
    // goes over again come out the same, and the row needs no byte-by-byte end.
    if (done < count) {
        const int last = count - kBlockBytes;
        BlendBlock(current + last, next + last, output + last, weights);
    }
}

// The portable build targets the oldest x86-64; the loader picks this version where the
// processor has AVX2.
__attribute__((target("avx2"))) void DispatchedBlendRow(const std::uint8_t* current,
                                                        const std::uint8_t* next,
                                                        std::uint8_t* output, int count,
                                                        int level) {
    const bool halvable = level % 2 == 0 && level > 0 && level < 256;
    if (halvable && count >= kBlockBytes) {
        BlendEvenLevelBlocks(current, next, output, count, level);
    } else {
        BlendBytes(current, next, output, count, level);
    }
}

__attribute__((target("default"))) void DispatchedBlendRow(const std::uint8_t* current,
                                                           const std::uint8_t* next,
                                                           std::uint8_t* output, int count,
                                                           int level) {
    BlendBytes(current, next, output, count, level);
}

#endif

}  // namespace

void BlendRow(const std::uint8_t* current, const std::uint8_t* next, std::uint8_t* output,
              int count, int level) {
#if defined(__x86_64__)
    DispatchedBlendRow(current, next, output, count, level);
#else
    BlendBytes(current, next, output, count, level);
#endif
}

}  // namespace glossimo
