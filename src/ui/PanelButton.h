#pragma once

#include <QString>
#include <QWidget>

namespace glossimo {

// A flat panel used as a push button: a centred caption and a raised outer bevel that any
// mouse button lowers while it is held. Only the left button makes a click. A disabled
// button gets no mouse input and so keeps its raised look.
class PanelButton : public QWidget {
    Q_OBJECT

  public:
    PanelButton(const QString& caption, QWidget* parent);

    QString text() const { return caption_; }
    void setText(const QString& caption);
    bool IsLowered() const { return lowered_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void SetLowered(bool lowered);

    QString caption_;
    bool lowered_ = false;
    bool leftHeld_ = false;
};

}  // namespace glossimo
