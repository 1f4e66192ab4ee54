/*
 * Logs each yes/no question, then answers with the next scripted answer, or the default button
 * once none are left.
 */
#include "ScriptedDialogs.h"

namespace glossimo::test {

bool ScriptedDialogs::AskYesNo(const std::string& text, bool defaultNo) {
    log_.Add(std::string("ask:") + (defaultNo ? "no:" : "yes:") + Utf8(text));
    if (answers.empty()) return !defaultNo;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace glossimo::test
