// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/MessageBoxes.h"

#include "ui/WindowTitle.h"

namespace glossimo {

namespace {

const QString kGameInfo = QStringLiteral("游戏信息");
const QString kError = QStringLiteral("错误");

}  // namespace

// Shows an information box with only an OK button, under the same caption that AskYesNo uses. Like
// every box here except PlainMessage, it is owned by owner_, which stays null until SetOwner is
// called.
void MessageBoxes::InfoBox(const QString& text) {
    Run(QMessageBox::Information, kGameInfo, text, QMessageBox::Ok, QMessageBox::Ok, owner_);
}

void MessageBoxes::ErrorBox(const QString& text) {
    Run(QMessageBox::Critical, kError, text, QMessageBox::Ok, QMessageBox::Ok, owner_);
}

// defaultNo picks which button is the default (the one Enter presses). The result is true only
// when the box returns Yes.
bool MessageBoxes::AskYesNo(const QString& text, bool defaultNo) {
    const auto answer =
        Run(QMessageBox::Question, kGameInfo, text, QMessageBox::Yes | QMessageBox::No,
            defaultNo ? QMessageBox::No : QMessageBox::Yes, owner_);
    return answer == QMessageBox::Yes;
}

void MessageBoxes::PlainMessage(const QString& text) {
    // Without an owner the box is centred on the screen rather than on the window.
    Run(QMessageBox::NoIcon, kWindowTitle, text, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}

// Differs from ErrorBox only in its caption, which is the program's title rather than the error
// caption.
void MessageBoxes::FailureBox(const QString& text) {
    Run(QMessageBox::Critical, kWindowTitle, text, QMessageBox::Ok, QMessageBox::Ok, owner_);
}

// Shared by every box. The QMessageBox lives on the stack and exec() blocks in its own event loop
// until a button is pressed. exec() returns the pressed button's code as an int, which is cast
// back to StandardButton. The stays-on-top flag keeps the box above other windows.
QMessageBox::StandardButton MessageBoxes::Run(QMessageBox::Icon icon, const QString& caption,
                                              const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton,
                                              QWidget* owner) {
    QMessageBox box(icon, caption, text, buttons, owner);
    box.setDefaultButton(defaultButton);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace glossimo
