// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <optional>

#include "RecordingEffect.h"
#include "RowName.h"
#include "audio/SoundBank.h"

namespace glossimo::test {
namespace {

// Filled from the "fmt " chunk; samples is derived from the length of the "data" chunk.
struct WaveFormat {
    int encoding = 0;  // 1: PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 samples = 0;
};

// The format chunk and the data length of a RIFF WAVE image.
std::optional<WaveFormat> ReadWaveFormat(const QByteArray& image) {
    // An image under 12 bytes or without the RIFF and WAVE tags gives nullopt.
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") return {};
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(image.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(image.constData() + at); };
    WaveFormat format;
    bool haveFormat = false;
    // Walks the chunks after the 12-byte RIFF header. Each chunk has a 4-byte id, a 4-byte
    // little-endian size, then the payload. The loop stops when fewer than 8 bytes are left for a
    // chunk header.
    for (qsizetype at = 12; at + 8 <= image.size();) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = u32(at + 4);
        // Needs at + 24 bytes because bitsPerSample sits at payload offset 14, which is at + 22
        // and at + 23. The format tag is at at + 8, channels at at + 10 and the sample rate at at
        // + 12.
        if (id == "fmt " && size >= 16 && at + 24 <= image.size()) {
            format.encoding = u16(at + 8);
            format.channels = u16(at + 10);
            format.sampleRate = static_cast<int>(u32(at + 12));
            format.bitsPerSample = u16(at + 22);
            haveFormat = true;
        } else if (id == "data" && haveFormat && format.bitsPerSample >= 8) {
            // Bytes per sample times channels gives the frame size. For example, 2646 bytes of
            // 16-bit mono give 2646 / 2 / 1 = 1323 samples, which at 22050 Hz is 0.06 s. The
            // std::max keeps a zero channel count from dividing by zero.
            format.samples = size / (format.bitsPerSample / 8) / std::max(format.channels, 1);
            return format;
        }
        // RIFF pads odd-sized payloads to an even length: a chunk of size 5 advances at by 8 + 5 +
        // 1 = 14.
        at += 8 + size + (size & 1);
    }
    // No data chunk after the format chunk means the image is refused.
    return {};
}

struct SoundRow {
    const char* name;
    int sampleRate;
    int bitsPerSample;
    double seconds;
};

class EmbeddedSoundTest : public ::testing::TestWithParam<SoundRow> {
  protected:
    // The bank and its log are dropped when SetUp returns. Only the effect the bank has on the
    // resource system is needed by the test.
    void SetUp() override {
        // Making a bank is what puts the effects into the resource system.
        std::vector<std::string> log;
        SoundBank bank(SoundBank::kEmbeddedFolder, [&log](const QUrl& source) {
            return std::make_unique<RecordingEffect>(source, log);
        });
    }
};

TEST_P(EmbeddedSoundTest, IsMonoPcmOfTheBanksFormatAndLength) {
    const SoundRow& row = GetParam();
    // Rows name the resource without its extension, so the path becomes ":/sounds/<name>.wav".
    QFile file(QString(":/sounds/%1.wav").arg(row.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.name;
    const auto format = ReadWaveFormat(file.readAll());
    ASSERT_TRUE(format.has_value()) << "not a RIFF WAVE image";
    EXPECT_EQ(format->encoding, 1);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->sampleRate, row.sampleRate);
    EXPECT_EQ(format->bitsPerSample, row.bitsPerSample);
    // Duration is samples / sampleRate, allowed to be off by 5 ms. For example, SndNewRecord at
    // 24000 Hz and 1.82 s needs about 43680 samples.
    EXPECT_NEAR(static_cast<double>(format->samples) / format->sampleRate, row.seconds, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EmbeddedSoundTest,
                         ::testing::Values(SoundRow{"SndGameOver", 11025, 8, 0.48},
                                           SoundRow{"SndGameComplete", 11025, 8, 0.64},
                                           SoundRow{"SndNewRecord", 24000, 16, 1.82},
                                           SoundRow{"SndMatch", 22050, 16, 0.06},
                                           SoundRow{"SndDisMatch", 22050, 16, 0.60},
                                           SoundRow{"sndButton", 22050, 16, 0.11},
                                           SoundRow{"sndCancel", 22050, 8, 0.10},
                                           SoundRow{"sndHu", 11025, 8, 0.07},
                                           SoundRow{"sndSelect", 44100, 16, 0.18}),
                         RowName());

}  // namespace
}  // namespace glossimo::test
