// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

// The pictures embedded in the program.
namespace glossimo::pictures {

// A picture of resources/pictures by file name, e.g. "logo.jpg"; a null image when missing.
// Safe to call from any thread.
QImage Load(const QString& fileName);

// The board cursor from its picture: a magnifying glass whose hot spot is at (9, 5).
QCursor GlassCursor(const QImage& picture);

}  // namespace glossimo::pictures
