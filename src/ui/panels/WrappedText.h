// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QString;
class QTextLayout;
class QWidget;

namespace glossimo {

// Text as the game's labels show it, in `widget`'s font and width: wrapped into lines from the
// top (at word boundaries where it can, anywhere in a word wider than the widget), aligned
// horizontally as `alignment` says, and cut off at the widget's bottom. Lines are spaced by the
// font's full height plus a little air: the Chinese faces we get would otherwise let the lines
// touch.

// Lays the text out as it is drawn, every line included: those below the widget's height are
// the ones cut off.
void LayOutWrappedText(QTextLayout& layout, const QString& text, const QWidget& widget,
                       Qt::Alignment alignment);

// Draws the text on the widget in its foreground colour; called from its paint event.
void DrawWrappedText(QWidget& widget, const QString& text, Qt::Alignment alignment);

}  // namespace glossimo
