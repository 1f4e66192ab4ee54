// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/WidgetLook.h"

#include <QPalette>
#include <QWidget>

namespace glossimo::look {

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The Chinese faces' hinting programs make every new glyph several times slower to draw
    // (the first frame alone has hundreds) for a difference hardly seen at these sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Place(QWidget* widget, const QString& name, const QRect& rect) {
    widget->setObjectName(name);
    widget->setGeometry(rect);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, colour);
        }
    }
    widget->setPalette(palette);
}

void SetSurfaceColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, colour);
    }
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void Style(QWidget* widget, const QFont& font, const QColor& colour) {
    widget->setFont(font);
    SetTextColour(widget, colour);
}

}  // namespace glossimo::look
