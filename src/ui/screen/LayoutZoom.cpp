// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen/LayoutZoom.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace glossimo {

namespace {

// Dynamic property names under which each widget keeps its own 100% values, so they live and die
// with the widget.
constexpr const char* kBaseRect = "glossimoBaseRect";
constexpr const char* kBaseFontSize = "glossimoBaseFontSize";
constexpr const char* kBasePicture = "glossimoBasePicture";

int Scaled(int length, double factor) {
    // lround rounds halves away from zero: 5 at 1.5 gives 7.5, which becomes 8.
    return static_cast<int>(std::lround(length * factor));
}

// The widget's value at 100%: recorded from `current` at the first zoom.
template <typename Value>
Value Base(QWidget* widget, const char* name, const Value& current) {
    const QVariant stored = widget->property(name);
    // Once stored, the recorded value wins over `current`, so later zooms never compound on
    // earlier ones.
    if (stored.isValid()) return stored.value<Value>();
    widget->setProperty(name, QVariant::fromValue(current));
    return current;
}

// Fonts are sized in pixels throughout the layouts; one in points grows the same way.
void ZoomFont(QWidget* widget, double factor) {
    // Only a font set on the widget itself is scaled; inherited fonts follow from the zoomed
    // parent.
    if (!widget->testAttribute(Qt::WA_SetFont)) return;
    QFont font = widget->font();
    // pixelSize() is -1 for a font sized in points.
    const bool inPixels = font.pixelSize() > 0;
    const double base =
        Base(widget, kBaseFontSize, inPixels ? double(font.pixelSize()) : font.pointSizeF());
    if (inPixels) {
        // Kept at least 1 pixel, so a small factor never gives a size of 0; a base of 14 at 1.25
        // gives 17.5, rounded to 18.
        font.setPixelSize(std::max(1, Scaled(base, factor)));
    } else {
        font.setPointSizeF(base * factor);
    }
    // An unchanged font is not set again, sparing the widget a font change and relayout.
    if (font != widget->font()) widget->setFont(font);
}

void ZoomPicture(QLabel* label, double factor) {
    // A label with no picture, or one that stretches it, is left alone.
    if (label->hasScaledContents() || label->pixmap().isNull()) return;
    const QPixmap base = Base(label, kBasePicture, label->pixmap());
    // At factor 1 the stored original is put back untouched, avoiding a resampling pass.
    label->setPixmap(factor == 1.0 ? base
                                   : base.scaled(base.size() * factor, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
}

void ZoomWidget(QWidget* widget, double factor);

void ZoomChildren(QWidget* widget, double factor) {
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        // Child widgets that are windows of their own, such as owned dialogs, are skipped along
        // with their contents.
        if (inner != nullptr && !inner->isWindow()) ZoomWidget(inner, factor);
    }
}

// Children first: a parent that places its children when it is resized then finds them at
// their new places.
void ZoomWidget(QWidget* widget, double factor) {
    ZoomChildren(widget, factor);
    ZoomFont(widget, factor);
    if (auto* label = qobject_cast<QLabel*>(widget)) ZoomPicture(label, factor);
    widget->setGeometry(ZoomRect(Base(widget, kBaseRect, widget->geometry()), factor));
}

}  // namespace

QRect ZoomRect(const QRect& rect, double factor) {
    const int left = Scaled(rect.left(), factor);
    const int top = Scaled(rect.top(), factor);
    // Right and bottom edges are scaled as coordinates: left 3, width 239 at 1.5 gives left 5 and
    // right 363, the same edge a neighbour starting at 242 gets.
    return {left, top, Scaled(rect.left() + rect.width(), factor) - left,
            Scaled(rect.top() + rect.height(), factor) - top};
}

void ZoomLayout(QWidget* window, double factor) {
    // The window itself is only resized, never moved; fixed size keeps the user from resizing it.
    ZoomChildren(window, factor);
    ZoomFont(window, factor);
    // The window's base is stored as a rectangle at the origin under the same key its children
    // use.
    const QSize base = Base(window, kBaseRect, QRect(QPoint(), window->size())).size();
    window->setFixedSize(ZoomRect(QRect(QPoint(), base), factor).size());
}

}  // namespace glossimo
