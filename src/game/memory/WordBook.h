// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "game/GameContext.h"
#include "game/memory/WordBookOffer.h"
#include "settings/WordBookSetting.h"

// The word book: a library whose lines the daily review brings in as new words, so many a
// day, and the day's task it sets, the cards due today and the day's new words.
namespace glossimo {

// The player's word book, as the settings hold it; nothing when none is set.
std::optional<WordBookPlan> ChosenWordBook(const GameContext& game);

WordBookOffer OfferedWordBook(const GameContext& game);
// The library the box shows becomes the word book, with so many new words a day; it is
// stored for the next start, the daily review joins the catalogue if it is not on it, and the
// message area says so, with the book's progress.
void ChooseWordBook(GameContext& game, int newWordsPerDay);
// No word book any more: the daily review deals as before one was set.
void StopWordBook(GameContext& game);

// The day's new words: the book's lines whose card was never rated, in the book's order, as
// many as the day's count leaves after the book's cards first rated today. Nothing when the
// book's file cannot be read.
QStringList NewWordsToday(GameContext& game, const WordBookPlan& plan);
// Where the day's task stands: "今日：复习 12/30，新词 0/18", or once both are done
// "今日任务完成！明天有 N 个词到期。". The day's count is what the book still holds when it holds
// fewer unrated lines.
QString DayTaskText(GameContext& game, const WordBookPlan& plan);
// With a word book set and the memory open, adds the day's task to the message area.
void TellDayTask(GameContext& game);
// With a word book set and the memory open, adds to the message area the day's task and the
// book's progress ("《四级词书》已学 312 / 2,800，按每天 18 个约 139 天学完").
void TellWordBook(GameContext& game);

}  // namespace glossimo
