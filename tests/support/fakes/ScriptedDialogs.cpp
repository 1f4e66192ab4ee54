// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

namespace glossimo::test {

// Stores the box before logging and logs from the stored copy, so `shown` and the log carry the
// same UTF-8 text.
void ScriptedDialogs::Show(ShownBox::Kind kind, const char* logPrefix, const QString& text) {
    shown.push_back({kind, text.toStdString()});
    log_.Add(logPrefix + shown.back().text);
}

void ScriptedDialogs::InfoBox(const QString& text) {
    Show(ShownBox::Kind::Info, "box:info:", text);
}

void ScriptedDialogs::ErrorBox(const QString& text) {
    Show(ShownBox::Kind::Error, "box:error:", text);
}

void ScriptedDialogs::PlainMessage(const QString& text) {
    Show(ShownBox::Kind::Plain, "box:plain:", text);
}

bool ScriptedDialogs::AskYesNo(const QString& text, bool defaultNo) {
    Show(ShownBox::Kind::Question, defaultNo ? "ask:no:" : "ask:yes:", text);
    shown.back().defaultNo = defaultNo;
    // With no scripted answer left, gives the default button: defaultNo true answers false, and
    // defaultNo false answers true.
    if (answers.empty()) return !defaultNo;
    // Scripted answers are used in order, one per question, whatever that question's default is.
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDialogs::Texts() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : shown) texts.push_back(box.text);
    return texts;
}

}  // namespace glossimo::test
