// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/memory/MemoryTexts.h"

#include <QDir>
#include <algorithm>

namespace glossimo {
namespace {
constexpr long long kMsPerMinute = 60'000;
constexpr long long kMinutesPerHour = 60;
constexpr long long kHoursPerDay = 24;

// Rounded to the nearest whole, half up, and never below 1.
long long AtLeastOne(long long numerator, long long denominator) {
    // Adding half the denominator rounds half up: 90 minutes gives (90 + 30) / 60 = 2 hours, and
    // 20 seconds gives 0 minutes, which is raised to 1.
    return std::max(1LL, (numerator + denominator / 2) / denominator);
}

QString Counted(long long number, const QString& unit, const QString& gap) {
    // The number, then the gap, then the unit: Counted(3, "小时后", " ") gives "3 小时后".
    return QString::number(number) + gap + unit;
}
}  // namespace

QString MemoryMovedAsideText(const QString& movedTo) {
    // The kept file's path is shown with the platform's separators, on a line of its own.
    return QStringLiteral("记忆库文件已损坏，无法读取。它已改名保存为：\r\n") +
           QDir::toNativeSeparators(movedTo) + QStringLiteral("\r\n游戏将从一份新的记忆开始。");
}

QString MemoryNewerText() {
    return QStringLiteral("记忆库是更新版本的游戏写的，这个版本只读取它，不会记下新的复习结果。");
}

QString MemoryCannotWriteText() {
    return QStringLiteral("无法写入记忆库，这次游戏的复习结果将不会保存。");
}

QString MemoryRecordFailedText(const QString& reason) {
    return QStringLiteral("无法保存复习结果：") + reason +
           QStringLiteral("。结果已保留，稍后会再次保存，游戏可以继续。");
}

QString MemoryLostAtCloseText(const QString& reason) {
    return QStringLiteral("无法保存复习结果：") + reason +
           QStringLiteral("。这次游戏中还没有保存的复习结果已丢失。");
}

QString MemoryUnopenedText(const QString& reason) {
    return QStringLiteral("无法打开记忆库：") + reason + QStringLiteral("。今日复习无法开始。");
}

QString DueTodayText(int dueCount, int forgotten) {
    const QString due = QStringLiteral("今日待复习 %1 个").arg(dueCount);
    // A count of zero or below leaves out the part in brackets.
    if (forgotten <= 0) return due;
    return due + QStringLiteral("（昨天忘记的 %1 个）").arg(forgotten);
}

QString DueInText(long long msUntilDue, const QString& gap) {
    // A time already past is clamped to 0 and reads as 1 minute. Each unit is rounded from the one
    // before it, so 59 min 40 s rounds to 60 minutes and reads "1小时后", and 23.5 hours reads "1天后".
    const long long minutes = AtLeastOne(std::max(0LL, msUntilDue), kMsPerMinute);
    if (minutes < kMinutesPerHour) return Counted(minutes, QStringLiteral("分钟后"), gap);
    const long long hours = AtLeastOne(minutes, kMinutesPerHour);
    if (hours < kHoursPerDay) return Counted(hours, QStringLiteral("小时后"), gap);
    return Counted(AtLeastOne(hours, kHoursPerDay), QStringLiteral("天后"), gap);
}

QString ReviewResultText(int reviewed, int forgotten, std::optional<long long> msUntilBack) {
    QString text = QStringLiteral("复习 %1 个：记住 %2 个，忘记 %3 个")
                       .arg(reviewed)
                       .arg(reviewed - forgotten)
                       .arg(forgotten);
    // Only here is a space put between the number and its unit; NextDueText uses the default empty
    // gap.
    if (forgotten > 0 && msUntilBack) {
        text += QStringLiteral("；忘记的词约 ") + DueInText(*msUntilBack, QStringLiteral(" ")) +
                QStringLiteral("再见");
    }
    return text;
}

QString NearlyDueFillText(int due, int added) {
    return QStringLiteral("%1 个到期，另加 %2 个快到期的词").arg(due).arg(added);
}

QString NextDueText(long long msUntilDue) {
    return QStringLiteral("下一个词 ") + DueInText(msUntilDue) + QStringLiteral("到期");
}

QString ReviewEmptyText() {
    return QStringLiteral(
        "还没有可以复习的词。先玩任意一个词库，玩过的词到了该复习的时候会出现在这里。");
}

QString RemoveLibraryText(const QString& library) {
    return QStringLiteral("从记忆中移除《%1》的词").arg(library);
}

QString RemoveChosenLibraryText() {
    return QStringLiteral("从记忆中移除所选词库的词");
}

QString RemoveLibraryQuestion(const QString& library) {
    return QStringLiteral(
               "要从记忆中移除《%1》的词吗？\r\n"
               "这些词和它们的复习记录都会删除，无法恢复；词库文件不受影响，"
               "再玩这个词库时，它的词从头学起。")
        .arg(library);
}

QString RemoveLibraryFailedText(const QString& reason) {
    // An empty reason leaves out the colon as well, so the text does not end in a bare "：".
    const QString why = reason.isEmpty() ? QString() : QStringLiteral("：") + reason;
    return QStringLiteral("无法从记忆中移除这个词库的词") + why +
           QStringLiteral("。记忆没有改变。");
}

QString WithThousands(long long number) {
    // The digits are taken from the absolute value and the sign is added back at the end. Commas
    // are put in from the right, so the earlier positions stay valid: "1234567" becomes
    // "1234,567", then "1,234,567".
    QString digits = QString::number(number < 0 ? -number : number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, u',');
    return number < 0 ? u'-' + digits : digits;
}

QString DayProgressText(int reviewed, int reviews, int learnt, int newWords) {
    return QStringLiteral("今日：复习 %1/%2，新词 %3/%4")
        .arg(WithThousands(reviewed), WithThousands(reviews), WithThousands(learnt),
             WithThousands(newWords));
}

QString DayDoneText(int dueTomorrow) {
    return QStringLiteral("今日任务完成！明天有 %1 个词到期。").arg(WithThousands(dueTomorrow));
}

QString BookProgressText(const QString& book, int learnt, int total, int newWordsPerDay) {
    const QString head = QStringLiteral("《%1》已学 %2 / %3，")
                             .arg(book, WithThousands(learnt), WithThousands(total));
    // The count left is clamped at 0, so a book with more learnt than its total reads as all
    // learnt.
    const int left = std::max(0, total - learnt);
    if (left == 0) return head + QStringLiteral("全部学完");
    // A plan of 0 or fewer words a day is treated as 1, which keeps the division defined. The days
    // are rounded up: 2,488 left at 18 a day gives (2488 + 17) / 18 = 139.
    const int perDay = std::max(1, newWordsPerDay);
    return head + QStringLiteral("按每天 %1 个约 %2 天学完")
                      .arg(WithThousands(perDay), WithThousands((left + perDay - 1) / perDay));
}

QString WordBookSetText(const QString& book, int newWordsPerDay) {
    // The daily count is written without thousands commas, unlike the day-progress texts.
    return QStringLiteral("《%1》设为我的词书，每天 %2 个新词")
        .arg(book, QString::number(newWordsPerDay));
}

QString WordBookStoppedText(const QString& book) {
    return QStringLiteral("不再使用词书《%1》").arg(book);
}

}  // namespace glossimo
