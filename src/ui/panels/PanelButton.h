#pragma once

#include <QString>
#include <QWidget>

namespace glossimo {

// A flat panel used as a push button: a centred caption and a raised outer bevel that any
// mouse button lowers while it is held. Only the left button makes a click. A disabled
// button gets no mouse input and so keeps its raised look. From the keyboard it is reached
// with Tab (a click does not take the focus, so the mouse never leaves a focus mark on it),
// shows a dotted focus mark, and Space presses it like the left button.
class PanelButton : public QWidget {
    Q_OBJECT

  public:
    PanelButton(const QString& caption, QWidget* parent);

    QString text() const { return caption_; }
    void setText(const QString& caption);
    bool IsLowered() const { return lowered_; }

    // A click from a shortcut or assistive technology; nothing while disabled.
    void click();

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void SetLowered(bool lowered);

    QString caption_;
    bool lowered_ = false;
    bool leftHeld_ = false;
    bool spaceHeld_ = false;
};

}  // namespace glossimo
