/*
 * Lays plain text out from the top at the label's width and paints it. ShowsWholeText builds the
 * same layout through LayOut, so the check and the painting agree on every line.
 */
#include "ui/TextLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace glossimo {

namespace {

// Added to the font height to give the line pitch, for example 16 + 2 = 18 pixels.
constexpr int kLineAir = 2;

bool IsLatinLetterOrDigit(QChar c) {
    // Only ASCII letters and digits count, so a break between two Chinese characters is not taken
    // as a split word.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// A line that starts inside a run of Latin letters splits a word.
bool SplitsAWord(const QString& text, int lineStart) {
    return lineStart > 0 && IsLatinLetterOrDigit(text.at(lineStart - 1)) &&
           IsLatinLetterOrDigit(text.at(lineStart));
}

}  // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TextLabel::LayOut(QTextLayout& layout) const {
    QString lines = text();
    // Newlines become line separators, which QTextLayout breaks on within one paragraph.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    // A word wider than the label is broken anywhere, and ShowsWholeText then reports the split.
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

bool TextLabel::ShowsWholeText() const {
    QTextLayout layout;
    LayOut(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // A line whose bottom passes the label's height would be cut off.
        if (line.y() + line.height() > height()) return false;
        if (SplitsAWord(layout.text(), line.textStart())) return false;
    }
    return true;
}

void TextLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

}  // namespace glossimo
