// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace glossimo {

// A raised frame drawn around other controls; it takes no mouse input and fills nothing.
class BevelFrame : public QWidget {
    Q_OBJECT

  public:
    explicit BevelFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossimo
