#pragma once

#include <QWidget>

namespace glossimo {

// The mark of the board's keyboard focus: a black ring around a white one, drawn over a
// cell's edge, so it stands out on every skin, face and background. It lets every mouse
// press through to what lies under it.
class KeyboardFrame : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kRingPixels = 2;

    explicit KeyboardFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossimo
