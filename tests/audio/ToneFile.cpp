// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToneFile.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace glossimo::test {
namespace {

// Builds a RIFF/WAVE image in memory, a 44-byte header followed by 16-bit sine samples, and writes
// it to a file. Every header field and the sample count come from this one rate.
constexpr int kRate = 22050;

void Append16(QByteArray& bytes, quint16 value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void Append32(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

QByteArray Samples(int count, double hz) {
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        const double wave = std::sin(2.0 * std::numbers::pi * hz * i / kRate);
        // An amplitude of 6000 against the 16-bit limit of 32767 keeps the tone soft. The signed
        // value is cast to unsigned so its two's-complement bytes are stored little-endian.
        Append16(data, static_cast<quint16>(static_cast<qint16>(6000.0 * wave)));
    }
    return data;
}

}  // namespace

void WriteToneFile(const std::filesystem::path& file, int milliseconds, double hz) {
    // Integer arithmetic drops the fraction: 250 ms gives 22050 * 250 / 1000 = 5512 samples.
    const QByteArray data = Samples(kRate * milliseconds / 1000, hz);
    QByteArray image("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data header, hence 36 plus the samples.
    Append32(image, 36 + data.size());
    image.append("WAVEfmt ");
    Append32(image, 16);
    Append16(image, 1);  // PCM
    Append16(image, 1);  // mono
    Append32(image, kRate);
    Append32(image, kRate * 2);
    Append16(image, 2);
    Append16(image, 16);
    image.append("data");
    Append32(image, data.size());
    image.append(data);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace glossimo::test
