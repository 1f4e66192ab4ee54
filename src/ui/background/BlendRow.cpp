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

// The fade steps the level by 2. At an even level 2h the weights halve to 128 - h and h, and
// from 2 to 254 both fit the signed bytes of the multiply-add instruction, which then blends
// a block in a handful of instructions, so that the blend waits on memory alone. The halved
// sum stays below 2^15 and never saturates; shifting it by 7 instead of 8 undoes the halving.
// Unpacking and packing both work within each 16-byte half, so the bytes come back in order.
// Returns the number of bytes blended: whole blocks only.
__attribute__((target("avx2"))) int BlendEvenLevelBlocks(const std::uint8_t* current,
                                                         const std::uint8_t* next,
                                                         std::uint8_t* output, int count,
                                                         int level) {
    const int half = level / 2;
    // Each 16-bit lane weighs a byte of Current (its low byte) and the same byte of Next.
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((half << 8) | (128 - half)));
    int done = 0;
    for (; done + kBlockBytes <= count; done += kBlockBytes) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(current + done));
        const __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next + done));
        const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(c, n), weights);
        const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(c, n), weights);
        const __m256i blended =
            _mm256_packus_epi16(_mm256_srli_epi16(low, 7), _mm256_srli_epi16(high, 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(output + done), blended);
    }
    return done;
}

// The portable build targets the oldest x86-64; the loader picks this version where the
// processor has AVX2.
__attribute__((target("avx2"))) void DispatchedBlendRow(const std::uint8_t* current,
                                                        const std::uint8_t* next,
                                                        std::uint8_t* output, int count,
                                                        int level) {
    const bool halvable = level % 2 == 0 && level > 0 && level < 256;
    const int done = halvable ? BlendEvenLevelBlocks(current, next, output, count, level) : 0;
    BlendBytes(current + done, next + done, output + done, count - done, level);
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
