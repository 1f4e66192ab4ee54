#include "ui/GameApplication.h"

#include <QStringDecoder>
#include <exception>

#include "common/Gbk.h"

namespace glossimo {

namespace {

// The rules describe failures in GBK, the libraries and Qt in UTF-8.
QString FailureText(const char* what) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(what);
    return utf8.hasError() ? GbkToUnicode(what) : text;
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

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace glossimo
