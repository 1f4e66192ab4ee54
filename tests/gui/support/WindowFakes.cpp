/*
 * Fakes for the window's dialogs, speech, music, clock and random source, each either recording
 * what it is asked or giving back a predictable value. ScriptedDialogs converts each GBK text to
 * UTF-8 before appending it to `shown`, and answers questions from the `answers` queue.
 * SteppingClock and SteppingRandom advance their own counters on each call, so the order of calls
 * decides the values a test sees.
 */
#include "WindowFakes.h"

#include <QDate>
#include <algorithm>

#include "common/Gbk.h"

namespace glossimo::test {

namespace {

// GbkToUnicode decodes the GBK bytes, and QString::toStdString re-encodes them as UTF-8.
std::string ToUtf8(const std::string& gbk) {
    return GbkToUnicode(gbk).toStdString();
}

}  // namespace

void ScriptedDialogs::InfoBox(const std::string& text) {
    shown.push_back({ShownBox::Kind::Info, ToUtf8(text)});
}

void ScriptedDialogs::ErrorBox(const std::string& text) {
    shown.push_back({ShownBox::Kind::Error, ToUtf8(text)});
}

bool ScriptedDialogs::AskYesNo(const std::string& text, bool defaultNo) {
    shown.push_back({ShownBox::Kind::Question, ToUtf8(text), defaultNo});
    // When the scripted answers run out, every further question is answered no. The question is
    // still recorded first.
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::PlainMessage(const std::string& text) {
    shown.push_back({ShownBox::Kind::Plain, ToUtf8(text)});
}

std::vector<std::string> ScriptedDialogs::Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : shown) texts.push_back(box.text);
    return texts;
}

bool ListeningSpeech::Speak(const std::string& text) {
    spoken.push_back(text);
    return true;
}

VoiceChoice ListeningSpeech::Voices() {
    // With no installed voices, it returns an empty VoiceChoice.
    if (installedVoices.empty()) return {};
    const bool installed =
        std::find(installedVoices.begin(), installedVoices.end(), voice) != installedVoices.end();
    // The chosen voice is kept only if it is installed; otherwise the first installed voice is
    // reported.
    return {installedVoices, installed ? voice : installedVoices.front()};
}

bool IdleMusic::Open(const std::filesystem::path& file) {
    opened.push_back(file);
    // Each Open leaves the music stopped.
    playing_ = false;
    return true;
}

int SteppingClock::Next() const {
    // now_ wraps at 86,400,000 ms, one day, so a step past the end of the day starts again near
    // zero. It can change in a const method only because it is declared mutable.
    now_ = (now_ + stepMs) % 86'400'000;
    return now_;
}

std::string SteppingClock::LocalDateTime() const {
    // Each call reads a day one later than the previous call, always at 10:00:00 local time.
    const QDate day = QDate(2026, 1, 1).addDays(datesRead_++);
    return day.toString(Qt::ISODate).toStdString() + "T10:00:00";
}

int SteppingRandom::Below(int bound) {
    // next_ grows by 7 each call, and the result is next_ modulo bound, so bound must be positive.
    // For example, were next_ 0, Below(10) would return 7, then 14 % 10 = 4.
    next_ += 7;
    return static_cast<int>(next_ % static_cast<std::uint32_t>(bound));
}

}  // namespace glossimo::test
