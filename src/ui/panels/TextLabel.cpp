#include "ui/panels/TextLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace glossimo {

namespace {

constexpr int kLineAir = 2;

}  // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TextLabel::LayOut(QTextLayout& layout) const {
    QString lines = text();
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int pitch = fontMetrics().height() + kLineAir;
    layout.beginLayout();
    for (int top = 0;; top += pitch) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
    }
    layout.endLayout();
}

void TextLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

}  // namespace glossimo
