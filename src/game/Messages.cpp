/*
 * Holds the game's texts in one place. Messages is a table of GBK strings built once from UTF-8
 * literals, and small formatters place numbers between converted fragments; ASCII digits are valid
 * GBK. A second part builds ImportReportTexts as Unicode QStrings and formats the import report
 * with QString::arg, with no GBK conversion.
 */
#include "game/Messages.h"

#include "common/Gbk.h"
#include "common/Release.h"

namespace glossimo {
namespace {
Messages BuildTexts() {
    Messages m;
    m.mismatch = Utf8ToGbk("匹配不正确，不能消除!");
    m.selectFirst = Utf8ToGbk("请先选择一个方块!");
    m.challengeQuit = Utf8ToGbk("已退出本次挑战!");
    m.blockStyleChanged = Utf8ToGbk("改变的方块外观将在下次运行时看到。");
    m.speechFailed = Utf8ToGbk("语音朗读出错!");
    m.firstStartHint = Utf8ToGbk("选好词库和模式，然后点「新的挑战」。");
    m.challengeComplete = Utf8ToGbk("任务完成!");
    m.newRecord = Utf8ToGbk("刷新纪录!");
    m.nextLevel = Utf8ToGbk("点击进入下一关!");
    m.settingsCreated = Utf8ToGbk("欢迎！没有找到以前的设置，所有选项都已设为新的默认值。");
    m.askQuit = Utf8ToGbk("是否结束本次挑战？");
    m.askSaveRemaining = Utf8ToGbk("是否将乘余单词保存到临时词库？");
    m.libraryNotFound = Utf8ToGbk("所选词库文件未找到!");
    m.catalogueNotFound = Utf8ToGbk("词库列表文件未找到!");
    m.temporarySaveFailed = Utf8ToGbk("保存到临时词库失败!");
    m.scoreFileCreateFailed = Utf8ToGbk("生成历史文件出错!");
    m.scoreFileSaveFailed = Utf8ToGbk("无法保存纪录文件!");
    m.settingsSaveFailed = Utf8ToGbk("无法保存配置文件!");
    m.historySaveFailed = Utf8ToGbk("无法保存进度记录文件!");
    m.musicFileFailed = Utf8ToGbk("播放文件出错!");
    m.speechEngineMissing = Utf8ToGbk("我的TTS语音引擎没安装就听不到语音朗读!");
    m.noSoundDevice = Utf8ToGbk("没有检测到声卡,朗读功能不能启动！");
    m.formatReadFailed = Utf8ToGbk("无法读取所选词库文件!");
    m.formatWriteFailed = Utf8ToGbk("无法写入所选词库文件!");
    // Unlike every other field here, the caption is copied without Utf8ToGbk.
    m.caption = std::string(kWindowCaption);
    m.importRefused = Utf8ToGbk("挑战进行中，不能导入词库!");
    m.importProgressTitle = Utf8ToGbk("正在导入词库");
    m.importCancelled = Utf8ToGbk("导入已取消，没有写入任何词库。");
    m.missedWordsSaveFailed = Utf8ToGbk("无法保存错词本!");
    return m;
}

// The text before and after the number is converted on its own, while the digits stay ASCII. An
// empty before gives just the number and its suffix, which is how FinalResultText chains its
// figures.
std::string Framed(std::string_view before, long long number, std::string_view after) {
    return Utf8ToGbk(before) + std::to_string(number) + Utf8ToGbk(after);
}
}  // namespace

// Built on the first call and then kept for the whole program, so the returned reference stays
// valid. C++ runs the static's initialisation only once, even when threads race to make the first
// call.
const Messages& Texts() {
    static const Messages texts = BuildTexts();
    return texts;
}

std::string LevelAnnouncement(int level) {
    // Plain ASCII for the speech engine, with no GBK conversion.
    return "Level " + std::to_string(level);
}

std::string LibrarySizeText(std::string_view library, int size) {
    // The library name is added as it stands, so it must already be GBK.
    return Utf8ToGbk("《") + std::string(library) + Framed("》总词汇量：", size, "个");
}

std::string FreshLevelsText(int freshLevels) {
    // Zero or a negative count gets fixed wording, so it never appears as a number.
    if (freshLevels < 1) return Utf8ToGbk("这个词库不够 1 关不重复");
    return Framed("这个词库只够 ", freshLevels, " 关不重复");
}

std::string FinalResultText(std::string_view library, const FinalFigures& figures) {
    // For example, a size of 300, 36 tested, 30 right the first time and an estimate of 250 give
    // "《lib》总词汇量：300个;\r\n本次 36 个词中一次答对 30 个，估计掌握约 250 个。".
    return LibrarySizeText(library, figures.librarySize) +
           Framed(";\r\n本次 ", figures.wordsTested, " 个词中一次答对 ") +
           Framed("", figures.rightFirstTime, " 个，估计掌握约 ") +
           Framed("", figures.vocabularyEstimate, " 个。");
}

std::string JoinedMeanings(const std::vector<std::string>& pairLines) {
    std::string joined;
    for (const std::string& line : pairLines) {
        // The separator goes in only once joined holds something, so an empty vector gives "" and
        // leading empty lines add no separator.
        if (!joined.empty()) joined += Utf8ToGbk("；");
        joined += line;
    }
    return joined;
}

std::string ZoomText(int percent) {
    return Framed("放大 ", percent, "%，下次启动时生效");
}

std::string MissedWordsText(int added, int removed) {
    std::string text = Utf8ToGbk("错词本：");
    // With both counts at zero, only the "错词本：" prefix remains.
    if (added > 0) text += Framed("新增", added, "对");
    // The comma appears only when both parts are present.
    if (added > 0 && removed > 0) text += Utf8ToGbk("，");
    if (removed > 0) text += Framed("移出", removed, "对");
    return text;
}

std::string LevelPanelText(int level) {
    return Framed("第", level, "关");
}

std::string RatioPanelText(std::string_view accuracy) {
    // The percent sign is ASCII, so it is appended without conversion, and so is the accuracy
    // text.
    return Utf8ToGbk("准确率:") + std::string(accuracy) + "%";
}

std::string HintsPanelText(int hints) {
    return Framed("已提示:", hints, "次");
}

std::string ScorePanelText(int pairs) {
    return Framed("消去:", pairs, "对");
}

std::string ErrorPanelText(int errors) {
    return Framed("错误:", errors, "个");
}

std::string TimeUsePanelText(int errors, std::string_view timeText) {
    // The error count, "ERR/" and the time text are joined as they stand; none of them is
    // converted.
    return std::to_string(errors) + "ERR/" + std::string(timeText);
}

}  // namespace glossimo

namespace glossimo {
namespace {
// The QStringLiteral texts stay Unicode. Conversion, if any is needed, is left to whoever displays
// them.
ImportReportTexts BuildImportTexts() {
    ImportReportTexts t;
    t.emptyPair = QStringLiteral("空词对");
    t.missingWord = QStringLiteral("缺少单词");
    t.missingMeaning = QStringLiteral("缺少释义");
    t.singleField = QStringLiteral("没有分隔符");
    t.undecodableLine = QStringLiteral("无法解码");
    t.otherEncoding = QStringLiteral("另一编码");
    t.archive = QStringLiteral("（压缩包，不是文本词表）");
    t.damagedDeck = QStringLiteral("（卡片包已损坏，无法读取其中的笔记）");
    t.binary = QStringLiteral("（二进制文件，不是文本词表）");
    t.nulBytes = QStringLiteral("（含有空字节，不是文本词表）");
    t.undecodableFile = QStringLiteral("（无法识别文字编码）");
    t.libraryLines = QStringLiteral("词库行（单词/释义）");
    t.tabSeparated = QStringLiteral("制表符分隔");
    t.commaSeparated = QStringLiteral("CSV（逗号分隔）");
    t.semicolonSeparated = QStringLiteral("CSV（分号分隔）");
    t.otherSeparated = QStringLiteral("分隔文本");
    t.kvtml = QStringLiteral("KVTML");
    t.xlsx = QStringLiteral("Excel工作表（.xlsx）");
    t.ods = QStringLiteral("OpenDocument工作表（.ods）");
    t.deck = QStringLiteral("卡片包（.apkg/.colpkg）");
    t.unreadable = QStringLiteral("无法读取文件：");
    t.noPairs = QStringLiteral("文件中没有词对：");
    t.writeFailed = QStringLiteral("无法保存导入的词库：");
    t.refused = QStringLiteral("无法导入：");
    t.nameFailed = QStringLiteral("无法检查词库名：");
    t.reading = QStringLiteral("正在读取：");
    t.decoding = QStringLiteral("正在解码：");
    t.writing = QStringLiteral("正在写入：");
    return t;
}
}  // namespace

const ImportReportTexts& ImportTexts() {
    static const ImportReportTexts texts = BuildImportTexts();
    return texts;
}

// For example, ImportedText("a", 40, 2) gives "《a》：导入40对，跳过2行".
QString ImportedText(const QString& library, int pairs, int skipped) {
    // One pass, so that a "%" in the library's name is never taken for a place holder.
    return QStringLiteral("《%1》：导入%2对，跳过%3行")
        .arg(library, QString::number(pairs), QString::number(skipped));
}

QString ImportHeaderLinesText(int lines) {
    return QStringLiteral("，表头%1行").arg(lines);
}

QString ImportOtherEncodingLinesText(int lines) {
    return QStringLiteral("，另一编码%1行").arg(lines);
}

QString ImportFormatText(const QString& layout) {
    return QStringLiteral("，格式：") + layout;
}

QString ImportTooLargeText(long long megabytes) {
    // The value is already in MB; this only places it in the text.
    return QStringLiteral("（文件超过%1 MB的上限）").arg(megabytes);
}

QString ImportTooManyPairsText(long long pairs) {
    return QStringLiteral("（词对超过%1对的上限）").arg(pairs);
}

QString ImportLineNoteText(int line, const QString& note) {
    // The line number and the note are filled in by a single arg call, so a "%1" inside the note
    // stays as it is.
    return QStringLiteral("第%1行：%2").arg(QString::number(line), note);
}

QString ImportNotesText(const QStringList& notes) {
    // An empty list still gives "（）", so callers with no notes have to leave this out.
    return QStringLiteral("（") + notes.join(QStringLiteral("；")) + QStringLiteral("）");
}

}  // namespace glossimo
