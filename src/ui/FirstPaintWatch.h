// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace glossimo {

// Tells once that a window has painted its first frame, so that what the frame does not need
// (the audio stack) can be loaded afterwards instead of holding the window back. `painted` is
// sent from the event loop after that paint, never from inside it.
class FirstPaintWatch : public QObject {
    Q_OBJECT

  public:
    explicit FirstPaintWatch(QWidget& window, QObject* parent = nullptr);

  signals:
    void painted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace glossimo
