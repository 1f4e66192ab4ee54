// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/WrappedText.h"

#include <QPainter>
#include <QTextLayout>
#include <QWidget>

namespace glossimo {

namespace {

// Pixels added between lines on top of the font's height.
constexpr int kLineAir = 2;

}  // namespace

void LayOutWrappedText(QTextLayout& layout, const QString& text, const QWidget& widget,
                       Qt::Alignment alignment) {
    QString lines = text;
    // QTextLayout breaks lines at a Unicode line separator but not at a newline, so each newline
    // is turned into one.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    layout.setFont(widget.font());
    // Only the horizontal bits are kept: the text always starts at the widget's top.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // With a font height of 16 the pitch is 18, so lines sit at 0, 18, 36 and so on.
    const int pitch = widget.fontMetrics().height() + kLineAir;
    layout.beginLayout();
    // createLine returns an invalid line once all text is placed; there is no cap on lines, so
    // those below the bottom exist and the painter's widget clip hides them.
    for (int top = 0;; top += pitch) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // Each line spans the full widget width, so centred or right alignment is measured against
        // the widget.
        line.setLineWidth(widget.width());
        line.setPosition(QPointF(0, top));
    }
    layout.endLayout();
}

void DrawWrappedText(QWidget& widget, const QString& text, Qt::Alignment alignment) {
    QTextLayout layout;
    LayOutWrappedText(layout, text, widget, alignment);
    QPainter painter(&widget);
    painter.setPen(widget.palette().color(widget.foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

}  // namespace glossimo
