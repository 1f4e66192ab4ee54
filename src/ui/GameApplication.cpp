// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameApplication.h"

#include <exception>

namespace glossimo {

namespace {

// The rules, the libraries and Qt all describe failures in UTF-8.
QString FailureText(const char* what) {
    return QString::fromUtf8(what);
}

}  // namespace

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GameApplication::RunGuarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Report(FailureText(failure.what()));
    } catch (...) {
        Report(QStringLiteral("未知错误"));
    }
}

void GameApplication::Report(const QString& text) {
    if (report_) {
        report_(text);
    } else {
        qCritical("%s", qPrintable(text));
    }
}

}  // namespace glossimo
