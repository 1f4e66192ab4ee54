// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "game/GameContext.h"

// The daily review: a library with no file, dealt from the memory's due cards.
namespace glossimo {

// "今日复习".
const QString& DailyReviewName();
// Whether the library chosen is the daily review (surrounding spaces aside).
bool PlaysDailyReview(const GameContext& game);

// A challenge's lines, and what the message area adds about them when it starts (empty: nothing).
struct ChallengeLines {
    QStringList lines;
    QString note;
    // Those of the lines whose ratings are filed under `book` (the word book's new words).
    QStringList bookWords;
    QString book;
};

// The cards due today (see LearnerToday) as library lines, the least retrievable first.
// With a word book set (see WordBook.h), the day's new words follow them, and the note tells
// the day's task; with nothing due and no new word left, the message area says the task is
// done and nothing starts. Without one, when fewer than a board's 18 are due, the cards nearest
// to falling due fill the board, as far as the memory holds them, and the note says so ("13 个
// 到期，另加 5 个快到期的词"); nothing starts when none is due: the message area then says when
// the next one falls due, or, before any word was played, that the memory is empty. Either way,
// a memory that cannot be opened is told of, and why.
std::optional<ChallengeLines> DailyReviewLines(GameContext& game);

// What a finished daily review reports, once its last round is in the memory: the pairs
// reviewed, those forgotten (a mismatch or a hint involved them), and how long until the first
// forgotten one comes back.
QString DailyReviewResult(GameContext& game);

}  // namespace glossimo
