#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

// The pictures embedded in the program.
namespace glossimo::pictures {

// A picture of resources/pictures by file name, e.g. "logo.jpg"; a null image when missing.
QImage Load(const QString& fileName);

// The board cursor: a magnifying glass whose hot spot is at (9, 5).
QCursor GlassCursor();

}  // namespace glossimo::pictures
