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
// The message area, after each round the memory refused: its ratings could not be written for
// `reason` (the system's or SQLite's words) and are kept for the next write; play goes on.
QString MemoryRecordFailedText(const QString& reason);
// An error box at close: ratings still unwritten for `reason` are lost.
QString MemoryLostAtCloseText(const QString& reason);
// Starting the daily review when the memory cannot be opened at all, for `reason`.
QString MemoryUnopenedText(const QString& reason);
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
