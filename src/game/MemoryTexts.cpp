/*
 * Builds GBK texts about the memory store: a damaged file moved aside, a newer or unwritable
 * store, failed saves, the count due today and how long until the next word is due. Durations go
 * from milliseconds to minutes, hours or days, each rounded half up and never shown as zero.
 */
#include "game/MemoryTexts.h"

#include <QDir>
#include <algorithm>

#include "common/Gbk.h"

namespace glossimo {
namespace {
constexpr long long kMsPerMinute = 60'000;
constexpr long long kMinutesPerHour = 60;
constexpr long long kHoursPerDay = 24;

// Rounded to the nearest whole, half up, and never below 1.
long long AtLeastOne(long long numerator, long long denominator) {
    // Half up, then at least 1. For example, 90,000 ms over 60,000 gives (90,000 + 30,000) /
    // 60,000 = 2, and 29,999 ms gives 0, which is raised to 1.
    return std::max(1LL, (numerator + denominator / 2) / denominator);
}

std::string Counted(long long number, const char* unitUtf8) {
    return std::to_string(number) + Utf8ToGbk(unitUtf8);
}
}  // namespace

std::string MemoryMovedAsideText(const QString& movedTo) {
    return Utf8ToGbk("记忆库文件已损坏，无法读取。它已改名保存为：\r\n") +
           UnicodeToGbk(QDir::toNativeSeparators(movedTo)) +
           Utf8ToGbk("\r\n游戏将从一份新的记忆开始。");
}

std::string MemoryNewerText() {
    return Utf8ToGbk("记忆库是更新版本的游戏写的，这个版本只读取它，不会记下新的复习结果。");
}

std::string MemoryCannotWriteText() {
    return Utf8ToGbk("无法写入记忆库，这次游戏的复习结果将不会保存。");
}

std::string MemoryRecordFailedText() {
    return Utf8ToGbk("无法保存复习结果，游戏可以继续。");
}

std::string DueTodayText(int dueCount) {
    return Utf8ToGbk("今日待复习：") + std::to_string(dueCount) + Utf8ToGbk(" 个");
}

std::string DueInText(long long msUntilDue) {
    // A time already past is clamped to 0 and then raised to 1, so an overdue word reads "1分钟后".
    const long long minutes = AtLeastOne(std::max(0LL, msUntilDue), kMsPerMinute);
    if (minutes < kMinutesPerHour) return Counted(minutes, "分钟后");
    // Hours come from the already rounded minutes: 89 minutes give (89 + 30) / 60 = 1 and 90 give
    // 2. A time of 3,570,000 ms rounds to 60 minutes and so reads as 1 hour.
    const long long hours = AtLeastOne(minutes, kMinutesPerHour);
    if (hours < kHoursPerDay) return Counted(hours, "小时后");
    // Reached from 24 hours on. For example, 36 hours give (36 + 12) / 24 = 2 days.
    return Counted(AtLeastOne(hours, kHoursPerDay), "天后");
}

std::string NextDueText(long long msUntilDue) {
    return Utf8ToGbk("下一个词 ") + DueInText(msUntilDue) + Utf8ToGbk("到期");
}

std::string ReviewEmptyText() {
    return Utf8ToGbk(
        "还没有可以复习的词。先玩任意一个词库，玩过的词到了该复习的时候会出现在这里。");
}

}  // namespace glossimo
