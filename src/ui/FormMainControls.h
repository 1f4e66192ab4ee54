// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/ports/GameView.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace glossimo {

class BoardPanel;
class DropDownList;
class MessageArea;
class PanelButton;

inline constexpr int kStatusPanelCount = 7;

// The controls of the main window that the game reads, writes or listens to. The frames and
// fixed labels belong to the window as well but need no handle.
struct FormMainControls {
    QLabel* imageLogo = nullptr;
    QRadioButton* rbStudy = nullptr;
    QRadioButton* rbMatch = nullptr;
    std::array<QLabel*, kStatusPanelCount> statusPanels{};  // by StatusPanel
    MessageArea* messageArea = nullptr;

    DropDownList* comboLib = nullptr;
    DropDownList* comboLevel = nullptr;
    QLineEdit* editLevel = nullptr;
    PanelButton* btnAdd = nullptr;
    PanelButton* btnDel = nullptr;
    PanelButton* buttonStart = nullptr;
    PanelButton* buttonHint = nullptr;
    PanelButton* buttonAbout = nullptr;

    QCheckBox* checkDelay = nullptr;
    QCheckBox* checkBold = nullptr;
    QCheckBox* checkBoldChn = nullptr;
    QCheckBox* checkTTS = nullptr;
    QCheckBox* checkMusic = nullptr;
    DropDownList* comboBlockStyle = nullptr;

    BoardPanel* board = nullptr;
    QPushButton* buttonFormat = nullptr;

    QLabel* StatusPanelLabel(StatusPanel panel) const {
        return statusPanels[static_cast<int>(panel)];
    }
};

// Creates every control of the main window in `form` at its place, with its font, colours,
// caption and tooltip, and sets the keyboard focus order.
FormMainControls BuildFormMainControls(QWidget* form);

}  // namespace glossimo
