// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace glossimo {

// The mark of the board's keyboard focus: a black ring around a white one, drawn over a
// cell's edge, so it stands out on every skin, face and background. The rings leave out
// every pixel the framed cell's text inks, so no text is ever hidden under them. It lets
// every mouse press through to what lies under it.
class KeyboardFrame : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kRingPixels = 2;

    // `textInk` gives the pixels of the text under the frame, in the frame's coordinates; it
    // is asked at every paint, so the frame follows the text as it changes.
    KeyboardFrame(std::function<QRegion()> textInk, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<QRegion()> textInk_;
};

}  // namespace glossimo
