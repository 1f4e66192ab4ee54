#pragma once

#include <QAccessibleWidget>

namespace glossimo {

class PanelButton;

// A panel button as assistive technology sees it: a push button named by its caption (or its
// accessible name, where the caption is a bare sign) that can be pressed.
class AccessiblePanelButton : public QAccessibleWidget {
  public:
    explicit AccessiblePanelButton(PanelButton* button);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    PanelButton* Button() const;
};

}  // namespace glossimo
