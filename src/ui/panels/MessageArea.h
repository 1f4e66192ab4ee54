// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "ui/panels/TextLabel.h"

class QLabel;

namespace glossimo {

// The message area (PanelMsg): one short text over a pale backdrop (ImageMsg), in the
// information or the error colour (LabelMsg). Each message replaces the one before.
class MessageArea : public QWidget {
    Q_OBJECT

  public:
    static const QColor kInfoColour;
    static const QColor kErrorColour;

    explicit MessageArea(QWidget* parent);

    void SetBackdrop(const QImage& picture);

    // The colour is set before the text, so a new text never shows in the old colour.
    // Assistive technology is told of every new text, a repeated one included.
    void Show(const QString& text, const QColor& colour);

    TextLabel* Label() const { return label_; }

  private:
    QLabel* backdrop_;
    TextLabel* label_;
};

}  // namespace glossimo
