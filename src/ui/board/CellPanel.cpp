// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/CellPanel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <utility>

#include "ui/board/CellReading.h"
#include "ui/panels/Bevel.h"
#include "ui/panels/TextLabel.h"
#include "ui/panels/WidgetLook.h"

namespace glossimo {

namespace {

constexpr QRect kInnerRect{1, 1, CellPanel::kWidth - 2, CellPanel::kHeight - 2};
constexpr int kTextPixels = 14;

QColor ToColour(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Every pixel the image paints at all, with a pixel's margin round it.
QRegion PaintedPixels(const QImage& image) {
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) != 0) ++x;
            runs.append(QRect(start - 1, y - 1, x - start + 2, 3));
        }
    }
    QRegion painted;
    for (const QRect& run : runs) painted += run;
    return painted;
}

}  // namespace

CellPanel::CellPanel(int number, QWidget* parent)
    : QAbstractButton(parent), picture_(new QLabel(this)), label_(new TextLabel(this)) {
    const QString suffix = QString::number(number);
    look::Place(this, "Panel" + suffix, {0, 0, kWidth, kHeight});
    look::SetBackground(this, look::kButtonFace);
    setFocusPolicy(Qt::NoFocus);
    look::Place(picture_, "Image" + suffix, kInnerRect);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The face grows with the cell when the window is zoomed.
    picture_->setScaledContents(true);
    look::Place(label_, "Label" + suffix, kInnerRect);
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    look::Style(label_, look::PixelFont(look::kTimes, kTextPixels, true), look::kWhite);
    for (QWidget* part : {static_cast<QWidget*>(picture_), static_cast<QWidget*>(label_)}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    hide();
}

void CellPanel::showCell(const BoardCell& cell, const QPixmap& face) {
    if (face.cacheKey() != shownFaceKey_) {
        shownFaceKey_ = face.cacheKey();
        picture_->setPixmap(face);
    }
    showText(cell);
    setVisible(cell.visible);
    const BoardCell before = std::exchange(shown_, cell);
    tellAssistiveTechnology(before);
}

void CellPanel::setKeyboardFrame(bool framed) {
    if (framed == framed_) return;
    framed_ = framed;
    if (!framed) return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

QRegion CellPanel::textInk() const {
    if (!isVisible() || label_->text().isEmpty()) return {};
    QImage canvas(size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QTextLayout layout;
    label_->LayOut(layout);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    layout.draw(&painter, label_->pos());
    painter.end();
    return PaintedPixels(canvas) & label_->geometry();
}

void CellPanel::tellAssistiveTechnology(const BoardCell& before) {
    if (CellReading(before) == CellReading(shown_)) return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessible::State changes;
    changes.selected = true;
    changes.invisible = true;
    QAccessibleStateChangeEvent restated(this, changes);
    QAccessible::updateAccessibility(&restated);
}

void CellPanel::showText(const BoardCell& cell) {
    // The size is the zoom's (see ZoomLayout); the cell sets face and weight.
    QFont font = look::PixelFont(look::kZhengti, kTextPixels, cell.bold);
    font.setPixelSize(label_->font().pixelSize());
    if (label_->font() != font) label_->setFont(font);
    const QColor colour = ToColour(cell.colour);
    if (label_->palette().color(QPalette::WindowText) != colour) {
        look::SetTextColour(label_, colour);
    }
    label_->setText(cell.text);
}

void CellPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), BevelLook::Raised);
}

// Qt's buttons answer the left button only; the rules hear every press on the cell, whatever
// the button (the right one cancels a selection), before Qt's own handling.
void CellPanel::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button());
    QAbstractButton::mousePressEvent(event);
}

// Only the text area clicks: a press on the bevel round it is heard but clicks nothing.
bool CellPanel::hitButton(const QPoint& pos) const {
    return label_->geometry().contains(pos);
}

}  // namespace glossimo
