// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "RawDatabase.h"

namespace glossimo::test {

using Events = std::vector<std::string>;
using Words = std::vector<std::string>;
using WordSet = std::set<std::string>;

inline constexpr const char* kReview = "今日复习";

// A game whose memory is the real store in the test's folder. Between sessions the wall clock
// moves days on, and the daily review shows which cards fell due.
class MemoryPlayTest : public GameFixture {
  public:
    // What the rating cases play with.
    using GameFixture::ClearBoard;
    using GameFixture::Click;
    using GameFixture::ClickPair;
    using GameFixture::CloseGame;
    using GameFixture::MeaningOf;
    using GameFixture::StartChallenge;
    using GameFixture::TheGame;

    void Quit() {
        ports.dialogs.answers.push_back(true);
        TheGame().StartClicked();
    }

  protected:
    // The words on the board, in cell order.
    Words BoardWords() const {
        Words words;
        for (int i = 0; i < kCellCount; ++i) {
            const BoardCell& cell = TheGame().Cell(i);
            if (cell.visible && cell.kind == CellRole::Word) words.push_back(TextOf(i));
        }
        return words;
    }

    // A new session `days` after the first one, with the memory open as after the first frame.
    void NewSessionAt(double days) {
        NewSessionAtMs(firstSessionMs_ + static_cast<long long>(days * FixedClock::kMsPerDay));
    }

    // A new session at a local time of day (UTC+8, as the fake clock's) `day` days after the
    // first session's day, which began at 10:00.
    void NewSessionAtLocal(int day, int hour, int minute) {
        constexpr long long kHour = 3'600'000;
        const long long firstMidnight = firstSessionMs_ - 10 * kHour;
        NewSessionAtMs(firstMidnight + day * FixedClock::kMsPerDay + hour * kHour +
                       minute * 60'000LL);
    }

    // What the daily review deals in a new session `days` after the first one, less the cards
    // that only fill its board (those not due by then): nothing when it starts no challenge.
    // No word is dealt twice.
    WordSet ReviewAt(double days) {
        NewSessionAt(days);
        const Words words = StartReview();
        const WordSet dealt(words.begin(), words.end());
        EXPECT_EQ(dealt.size(), words.size()) << "a word dealt twice";
        return DueAmong(dealt);
    }

    // Starts the daily review in this session: the words on its board.
    Words StartReview() {
        ChooseLibrary(kReview);
        ports.log.Clear();
        TheGame().StartClicked();
        if (!TheGame().IsRunning()) return {};
        return BoardWords();
    }

    // Those of the words whose cards are due by the clock's now (or were rated after it).
    WordSet DueAmong(const WordSet& words) {
        WordSet due;
        const long long nowMs = ports.clock.epochMs;
        for (const std::string& word : words) {
            const QString isDue = QStringLiteral(
                                      "SELECT due_ms <= %1 OR last_review_ms > %1 FROM cards"
                                      " WHERE word = '%2'")
                                      .arg(nowMs)
                                      .arg(QString::fromStdString(word));
            if (OnMemory(isDue).toBool()) due.insert(word);
        }
        return due;
    }

    static WordSet Pick(const Words& words, const std::set<int>& indexes) {
        WordSet picked;
        for (const int index : indexes) picked.insert(words.at(index));
        return picked;
    }

    std::string Catalogue() const { return ReadText("Lib/词库列表.ini"); }

    QString MemoryPath() const { return QString::fromStdString((Root() / "Memory.db").string()); }

    // Reads or changes the memory behind the game's back, through a connection of the test's
    // own: the first value of the statement's result.
    QVariant OnMemory(const QString& statement) {
        return RawDatabase(MemoryPath()).Value(statement);
    }

    // A challenge with one mismatch, quit: two cards rated Again.
    void PlayAndQuit() {
        StartChallenge();
        const Words words = BoardWords();
        ClickPair(words[0], MeaningOf(words[1]));
        Quit();
    }

  private:
    // The fake clock's wall time as the fixture set it up.
    const long long firstSessionMs_ = ports.clock.epochMs;

    void NewSessionAtMs(long long epochMs) {
        CloseGame();
        ports.background.fading = false;  // a new window fades nothing in
        ports.clock.epochMs = epochMs;
        StartGame();
        TheGame().OpenMemory();
    }
};

}  // namespace glossimo::test
