// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QTranslator;

namespace glossimo {

// Loads Qt's own Chinese (zh_CN) translation into `app`, whatever the system's language, so the
// standard buttons of the message boxes read 确定, 是 and 否. Returns the installed translator,
// owned by `app`, or null when the translation is not installed: the buttons then keep Qt's
// English words.
QTranslator* InstallQtTranslation(QCoreApplication& app);

}  // namespace glossimo
