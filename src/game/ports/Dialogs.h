#pragma once

#include <string>

namespace glossimo {

// Modal boxes owned by the main window. Texts are GBK bytes. Tests answer from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // "游戏信息", information icon, OK.
    virtual void InfoBox(const std::string& text) = 0;
    // "错误", error icon, OK.
    virtual void ErrorBox(const std::string& text) = 0;
    // "游戏信息", question icon, Yes and No. True only for Yes; any other way of closing is No.
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    // Captioned with the application title, no icon, OK, centred on the screen.
    virtual void PlainMessage(const std::string& text) = 0;
};

}  // namespace glossimo
