// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

#include "game/ports/Dialogs.h"

class QWidget;

namespace glossimo {

// The game's modal boxes as QMessageBox: owned by the main window, which they block, and
// kept above all other windows.
class MessageBoxes : public Dialogs {
  public:
    // The owner is set once the main window exists; boxes shown before have none.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void InfoBox(const QString& text) override;
    void ErrorBox(const QString& text) override;
    bool AskYesNo(const QString& text, bool defaultNo) override;
    void PlainMessage(const QString& text) override;

    // The report of a failure that no handler caught: its text, under the program's title.
    void FailureBox(const QString& text);

  private:
    QMessageBox::StandardButton Run(QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, QWidget* owner);

    QWidget* owner_ = nullptr;
};

}  // namespace glossimo
