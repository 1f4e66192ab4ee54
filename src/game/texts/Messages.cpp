// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts/Messages.h"

#include "common/Release.h"

namespace glossimo {
namespace {
// Called once by Texts(). A field not assigned here stays an empty QString.
Messages BuildTexts() {
    Messages m;
    m.mismatch = QStringLiteral("匹配不正确，不能消除!");
    m.selectFirst = QStringLiteral("请先选择一个方块!");
    m.challengeQuit = QStringLiteral("已退出本次挑战!");
    m.blockStyleChanged = QStringLiteral("改变的方块外观将在下次运行时看到。");
    m.speechFailed = QStringLiteral("语音朗读出错!");
    m.firstStartHint = QStringLiteral("选好词库和模式，然后点「新的挑战」。");
    m.challengeComplete = QStringLiteral("任务完成!");
    m.newRecord = QStringLiteral("刷新纪录!");
    m.nextLevel = QStringLiteral("点击进入下一关!");
    m.settingsCreated = QStringLiteral("欢迎！没有找到以前的设置，所有选项都已设为新的默认值。");
    m.askQuit = QStringLiteral("是否结束本次挑战？");
    m.askSaveRemaining = QStringLiteral("是否将乘余单词保存到临时词库？");
    m.libraryNotFound = QStringLiteral("所选词库文件未找到!");
    m.catalogueNotFound = QStringLiteral("词库列表文件未找到!");
    m.temporarySaveFailed = QStringLiteral("保存到临时词库失败!");
    m.scoreFileCreateFailed = QStringLiteral("生成历史文件出错!");
    m.scoreFileSaveFailed = QStringLiteral("无法保存纪录文件!");
    m.settingsSaveFailed = QStringLiteral("无法保存配置文件!");
    m.historySaveFailed = QStringLiteral("无法保存进度记录文件!");
    m.musicFileFailed = QStringLiteral("播放文件出错!");
    m.speechEngineMissing = QStringLiteral("我的TTS语音引擎没安装就听不到语音朗读!");
    m.noSoundDevice = QStringLiteral("没有检测到声卡,朗读功能不能启动！");
    m.formatReadFailed = QStringLiteral("无法读取所选词库文件!");
    m.formatWriteFailed = QStringLiteral("无法写入所选词库文件!");
    // Built from a UTF-8 constant at run time rather than from a literal.
    m.caption = QString::fromUtf8(kWindowCaption);
    m.importRefused = QStringLiteral("挑战进行中，不能导入词库!");
    m.importProgressTitle = QStringLiteral("正在导入词库");
    m.importCancelled = QStringLiteral("导入已取消，没有写入任何词库。");
    m.missedWordsSaveFailed = QStringLiteral("无法保存错词本!");
    // The %1 is left in place for the caller to fill with the library name.
    m.catalogueSaveFailed = QStringLiteral("无法把《%1》加入词库列表：词库列表文件写入失败!");
    return m;
}

// Puts a number between two texts; for example, ("第", 3, "关") gives "第3关".
QString Framed(const QString& before, long long number, const QString& after) {
    return before + QString::number(number) + after;
}
}  // namespace

// A function-local static, built on the first call under C++ initialisation rules and kept until
// the program ends, so callers may hold the reference.
const Messages& Texts() {
    static const Messages texts = BuildTexts();
    return texts;
}

// English, since it is spoken; for example, 4 gives "Level 4".
QString LevelAnnouncement(int level) {
    return QStringLiteral("Level ") + QString::number(level);
}

// For example, ("CET4", 4500) gives "《CET4》总词汇量：4500个".
QString LibrarySizeText(const QString& library, int size) {
    return QStringLiteral("《") + library +
           Framed(QStringLiteral("》总词汇量："), size, QStringLiteral("个"));
}

QString HintedPairText(const QString& word, const QString& meaning) {
    return QStringLiteral("提示：") + word + QStringLiteral(" = ") + meaning;
}

QString FreshLevelsText(int freshLevels) {
    // Zero or a negative count gets fixed text, so the message never reads "只够 0 关".
    if (freshLevels < 1) return QStringLiteral("这个词库不够 1 关不重复");
    return Framed(QStringLiteral("这个词库只够 "), freshLevels, QStringLiteral(" 关不重复"));
}

// For example, figures {4500, 60, 45, 3375} append ";\r\n本次 60 个词中一次答对 45 个，估计掌握约 3375 个。" to the
// size text.
QString FinalResultText(const QString& library, const FinalFigures& figures) {
    return LibrarySizeText(library, figures.librarySize) +
           Framed(QStringLiteral(";\r\n本次 "), figures.wordsTested,
                  QStringLiteral(" 个词中一次答对 ")) +
           Framed(QString(), figures.rightFirstTime, QStringLiteral(" 个，估计掌握约 ")) +
           Framed(QString(), figures.vocabularyEstimate, QStringLiteral(" 个。"));
}

QString JoinedMeanings(const QStringList& pairLines) {
    // An empty list gives an empty string.
    return pairLines.join(QStringLiteral("；"));
}

QString ZoomText(int percent) {
    return Framed(QStringLiteral("窗口放大到 "), percent, QStringLiteral("%"));
}

// With both counts zero, only "错词本：" remains. For example, (2, 1) gives "错词本：新增2对，移出1对".
QString MissedWordsText(int added, int removed) {
    QString text = QStringLiteral("错词本：");
    if (added > 0) text += Framed(QStringLiteral("新增"), added, QStringLiteral("对"));
    if (added > 0 && removed > 0) text += QStringLiteral("，");
    if (removed > 0) text += Framed(QStringLiteral("移出"), removed, QStringLiteral("对"));
    return text;
}

QString LevelPanelText(int level) {
    return Framed(QStringLiteral("第"), level, QStringLiteral("关"));
}

// The accuracy arrives already formatted; only the label and "%" are added.
QString RatioPanelText(const QString& accuracy) {
    return QStringLiteral("准确率:") + accuracy + QStringLiteral("%");
}

QString HintsPanelText(int hints) {
    return Framed(QStringLiteral("已提示:"), hints, QStringLiteral("次"));
}

QString ScorePanelText(int pairs) {
    return Framed(QStringLiteral("消去:"), pairs, QStringLiteral("对"));
}

QString ErrorPanelText(int errors) {
    return Framed(QStringLiteral("错误:"), errors, QStringLiteral("个"));
}

// For example, (3, "01:20") gives "3ERR/01:20".
QString TimeUsePanelText(int errors, const QString& timeText) {
    return QString::number(errors) + QStringLiteral("ERR/") + timeText;
}

namespace {
// Called once by ImportTexts(). The refusal texts carry their own brackets because they follow a
// file name directly.
ImportReportTexts BuildImportTexts() {
    ImportReportTexts t;
    t.emptyPair = QStringLiteral("空词对");
    t.missingWord = QStringLiteral("缺少单词");
    t.missingMeaning = QStringLiteral("缺少释义");
    t.singleField = QStringLiteral("没有分隔符");
    t.undecodableLine = QStringLiteral("无法解码");
    t.missingText = QStringLiteral("引用的共享文本不存在");
    t.otherEncoding = QStringLiteral("另一编码");
    t.archive = QStringLiteral("（压缩包，不是文本词表）");
    t.damagedDeck = QStringLiteral("（卡片包已损坏，无法读取其中的笔记）");
    t.binary = QStringLiteral("（二进制文件，不是文本词表）");
    t.nulBytes = QStringLiteral("（含有空字节，不是文本词表）");
    t.undecodableFile = QStringLiteral("（无法识别文字编码）");
    t.stopped = QStringLiteral("（读取已取消）");
    t.libraryLines = QStringLiteral("词库行（单词/释义）");
    t.tabSeparated = QStringLiteral("制表符分隔");
    t.commaSeparated = QStringLiteral("CSV（逗号分隔）");
    t.semicolonSeparated = QStringLiteral("CSV（分号分隔）");
    t.otherSeparated = QStringLiteral("分隔文本");
    t.spaceSeparated = QStringLiteral("空格分隔");
    t.kvtml = QStringLiteral("KVTML");
    t.xlsx = QStringLiteral("Excel工作表（.xlsx）");
    t.ods = QStringLiteral("OpenDocument工作表（.ods）");
    t.deck = QStringLiteral("卡片包（.apkg/.colpkg）");
    t.unreadable = QStringLiteral("无法读取文件：");
    t.noPairs = QStringLiteral("文件中没有词对：");
    t.writeFailed = QStringLiteral("无法保存导入的词库：");
    t.refused = QStringLiteral("无法导入：");
    t.nameFailed = QStringLiteral("无法检查词库名：");
    // No brackets here: LayoutHint wraps this text through ImportNotesText.
    t.layoutNotFound = QStringLiteral("每行一对：英文和中文之间用 Tab、逗号、/ 或空格分开");
    t.reading = QStringLiteral("正在读取：");
    t.decoding = QStringLiteral("正在解码：");
    t.writing = QStringLiteral("正在写入：");
    return t;
}
}  // namespace

// Built once, like Texts(), and valid for the whole run.
const ImportReportTexts& ImportTexts() {
    static const ImportReportTexts texts = BuildImportTexts();
    return texts;
}

QString ImportedText(const QString& library, int pairs, int skipped) {
    // One pass, so that a "%" in the library's name is never taken for a place holder.
    return QStringLiteral("《%1》：导入%2对，跳过%3行")
        .arg(library, QString::number(pairs), QString::number(skipped));
}

QString AlreadyThereText(const QString& library) {
    return QStringLiteral("与《") + library + QStringLiteral("》相同，没有重复导入：");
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
    return QStringLiteral("（文件超过%1 MB的上限）").arg(megabytes);
}

QString ImportTooManyPairsText(long long pairs) {
    return QStringLiteral("（词对超过%1对的上限）").arg(pairs);
}

QString ImportSheetTooLargeText(long long rows, long long columns) {
    // Chained arg calls: the first fills %1 with the rows, the second fills %2 with the columns.
    return QStringLiteral("（重复的行或列超出工作表的上限：%1行，%2列）").arg(rows).arg(columns);
}

QString ImportUnpackedTooLargeText(long long megabytes) {
    return QStringLiteral("（解压后超过%1 MB的上限，或压缩比异常）").arg(megabytes);
}

QString ImportLineNoteText(int line, const QString& note) {
    // Filled in one pass, so a "%" inside the note is never taken for a place holder. For example,
    // (5, "没有分隔符") gives "第5行：没有分隔符".
    return QStringLiteral("第%1行：%2").arg(QString::number(line), note);
}

QString ImportNotesText(const QStringList& notes) {
    // For example, {"a", "b"} gives "（a；b）"; an empty list gives "（）".
    return QStringLiteral("（") + notes.join(QStringLiteral("；")) + QStringLiteral("）");
}

}  // namespace glossimo
