// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

// Modal boxes owned by the main window. Tests answer from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // "游戏信息", information icon, OK.
    virtual void InfoBox(const QString& text) = 0;
    // "错误", error icon, OK.
    virtual void ErrorBox(const QString& text) = 0;
    // "游戏信息", question icon, Yes and No. True only for Yes; any other way of closing is No.
    virtual bool AskYesNo(const QString& text, bool defaultNo) = 0;
    // Captioned with the application title, no icon, OK, centred on the screen.
    virtual void PlainMessage(const QString& text) = 0;
};

}  // namespace glossimo
