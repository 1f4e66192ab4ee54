// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The texts of the memory of cards and its daily review.
namespace glossimo {

// An error box: the damaged database was kept under `movedTo`, and a fresh memory starts.
QString MemoryMovedAsideText(const QString& movedTo);
// An information box: a newer game wrote the memory, which is only read.
QString MemoryNewerText();
// An error box, once: the memory cannot be written, so the ratings will not be kept.
QString MemoryCannotWriteText();
// The message area, after each round the memory refused: its ratings could not be written for
// `reason` (the system's or SQLite's words) and are kept for the next write; play goes on.
QString MemoryRecordFailedText(const QString& reason);
// An error box at close: ratings still unwritten for `reason` are lost.
QString MemoryLostAtCloseText(const QString& reason);
// Starting the daily review when the memory cannot be opened at all, for `reason`.
QString MemoryUnopenedText(const QString& reason);
// The message area at start: "今日待复习 13 个", and with cards forgotten before today among
// them "今日待复习 13 个（昨天忘记的 2 个）".
QString DueTodayText(int dueCount, int forgotten);
// Starting the daily review with fewer due than a board holds, filled with cards nearly due:
// "13 个到期，另加 5 个快到期的词".
QString NearlyDueFillText(int due, int added);
// Starting the daily review with nothing due: "下一个词 3小时后到期".
QString NextDueText(long long msUntilDue);
// How long until a time, as the daily review says it: whole minutes under an hour ("25分钟后"),
// whole hours under a day ("3小时后"), else whole days ("2天后"), each rounded to the nearest
// and at least 1; `gap` goes between the number and its unit ("3 小时后").
QString DueInText(long long msUntilDue, const QString& gap = QString());
// The report of a finished daily review: "复习 18 个：记住 16 个，忘记 2 个；忘记的词约 5
// 小时后再见"; the last part only when a word was forgotten and the time it comes back is known.
QString ReviewResultText(int reviewed, int forgotten, std::optional<long long> msUntilBack);
// Starting the daily review before any word has been rated.
QString ReviewEmptyText();
// The memory page's action on a library: "从记忆中移除《日常词汇300》的词", and while no
// library is chosen "从记忆中移除所选词库的词".
QString RemoveLibraryText(const QString& library);
QString RemoveChosenLibraryText();
// The question before a library's cards are removed from the memory.
QString RemoveLibraryQuestion(const QString& library);
// An error box: the memory refused the removal for `reason` (none when the memory was opened
// only for reading); nothing was removed.
QString RemoveLibraryFailedText(const QString& reason);

// A whole number as the player reads it, with a comma between thousands: "2,800".
QString WithThousands(long long number);
// The word book's day so far: the reviews done of those due and the new words learnt of the
// day's count, "今日：复习 12/30，新词 0/18".
QString DayProgressText(int reviewed, int reviews, int learnt, int newWords);
// Both done: "今日任务完成！明天有 N 个词到期。"
QString DayDoneText(int dueTomorrow);
// The word book's progress: "《四级词书》已学 312 / 2,800，按每天 18 个约 139 天学完", or once
// every word is learnt "《四级词书》已学 2,800 / 2,800，全部学完".
QString BookProgressText(const QString& book, int learnt, int total, int newWordsPerDay);
// The library box's menu made a library the word book: "《四级词书》设为我的词书，每天 18 个新词".
QString WordBookSetText(const QString& book, int newWordsPerDay);
// The library box's menu ended the plan: "不再使用词书《四级词书》".
QString WordBookStoppedText(const QString& book);

}  // namespace glossimo
