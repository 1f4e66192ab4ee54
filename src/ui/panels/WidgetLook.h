// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// The colours and fonts of the game's windows, and the few steps every control of the fixed
// layouts takes: a name, a rectangle, a font and a text colour.
namespace glossimo::look {

inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kGold{236, 209, 19};
inline const QColor kSkyBlue{166, 202, 240};
inline const QColor kBlue{0, 0, 255};
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kButtonFace{240, 240, 240};
inline const QColor kTooltipBackground{255, 255, 225};
inline const QColor kBevelLight{255, 255, 255};
inline const QColor kBevelDark{128, 128, 128};

inline const QString kSong = QStringLiteral("宋体");
inline const QString kZhengti = QStringLiteral("正体");
inline const QString kTimes = QStringLiteral("Times New Roman");

// A font whose character height (the em, without internal leading) is `pixels`.
QFont PixelFont(const QString& family, int pixels, bool bold);

// Names the control and puts it at its rectangle in its parent.
void Place(QWidget* widget, const QString& name, const QRect& rect);

// The text colour of an enabled control; a disabled one keeps the style's grey.
void SetTextColour(QWidget* widget, const QColor& colour);

// The colour a control draws its own surface in (a combo box's face, an edit's field).
void SetSurfaceColour(QWidget* widget, const QColor& colour);

// Fills the control with `colour` behind whatever it draws (in its background role: the window
// colour of a panel, the face of a button); its children's fields (edit boxes, check marks)
// keep their own colours.
void SetBackground(QWidget* widget, const QColor& colour);

// Font and text colour in one step, the way most controls of the layouts are styled.
void Style(QWidget* widget, const QFont& font, const QColor& colour);

}  // namespace glossimo::look
