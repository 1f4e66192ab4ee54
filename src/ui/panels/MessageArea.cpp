// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/MessageArea.h"

#include <QAccessible>
#include <QLabel>
#include <QPixmap>

#include "ui/panels/TextLabel.h"
#include "ui/panels/WidgetLook.h"

namespace glossimo {

// Used by Show callers for ordinary messages; kErrorColour marks errors.
const QColor MessageArea::kInfoColour{128, 0, 255};
const QColor MessageArea::kErrorColour{255, 0, 0};

namespace {

// The hint shown from construction until the first Show call replaces it.
const QString kStartText = QStringLiteral(
    "当选择了一个单词方块后，若要取消选择，请用鼠标再次点击该方块或在背景画范围内任意处点鼠标"
    "右键取消选择。");

}  // namespace

MessageArea::MessageArea(QWidget* parent)
    : QWidget(parent), backdrop_(new QLabel(this)), label_(new TextLabel(this)) {
    look::Place(backdrop_, "ImageMsg", {0, 0, 246, 85});
    backdrop_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backdrop_->setCursor(Qt::PointingHandCursor);
    // Inset 3 pixels from the backdrop's left and top, the label ends at 242 by 81 inside the 246
    // by 85 backdrop.
    look::Place(label_, "LabelMsg", {3, 3, 239, 78});
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Mouse input passes through the text to the backdrop, so its pointing-hand cursor shows over
    // the whole area, text included.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setFont(look::PixelFont(look::kZhengti, 14, true));
    // The widget starts with a message rather than an empty label.
    Show(kStartText, kInfoColour);
}

void MessageArea::SetBackdrop(const QImage& picture) {
    backdrop_->setPixmap(QPixmap::fromImage(picture));
}

void MessageArea::Show(const QString& text, const QColor& colour) {
    look::SetTextColour(label_, colour);
    QString lines = text;
    // Windows line ends become single newlines, each of which the wrapped layout turns into one
    // line break.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_->setText(lines);
    // Screen readers say a label's new name aloud when told of the change.
    QAccessibleEvent renamed(label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

}  // namespace glossimo
