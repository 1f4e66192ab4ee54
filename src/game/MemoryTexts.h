#pragma once

#include <QString>

// The texts of the memory of cards and its daily review.
namespace glossimo {

// An error box: the damaged database was kept under `movedTo`, and a fresh memory starts.
QString MemoryMovedAsideText(const QString& movedTo);
// An information box: a newer game wrote the memory, which is only read.
QString MemoryNewerText();
// An error box, once: the memory cannot be written, so the ratings will not be kept.
QString MemoryCannotWriteText();
// The message area, once: a round's ratings could not be written; play goes on.
QString MemoryRecordFailedText();
// The message area at start: "今日待复习：42 个".
QString DueTodayText(int dueCount);
// Starting the daily review with nothing due: "下一个词 3小时后到期".
QString NextDueText(long long msUntilDue);
// How long until a time, as the daily review says it: whole minutes under an hour ("25分钟后"),
// whole hours under a day ("3小时后"), else whole days ("2天后"), each rounded to the nearest
// and at least 1.
QString DueInText(long long msUntilDue);
// Starting the daily review before any word has been rated.
QString ReviewEmptyText();

}  // namespace glossimo
