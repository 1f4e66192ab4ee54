/*
 * Builds GBK one-line reports on a word-list import, plus short progress lines naming the file
 * being read, decoded or written. Private helpers turn the outcome's enums into UTF-8 phrases,
 * merge line notes in line order and append the counts and layout. ImportReportLine picks the
 * wording by status and converts the UTF-8 pieces with Utf8ToGbk. The library name is added as it
 * stands, so it must already be core GBK text. File names go through UnicodeToGbk.
 */
#include "game/ImportReport.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/Gbk.h"

namespace glossimo {
namespace {
const char* ReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::EmptyPair:
            return "空词对";
        case SkipReason::MissingWord:
            return "缺少单词";
        case SkipReason::MissingMeaning:
            return "缺少释义";
        case SkipReason::SingleField:
            return "没有分隔符";
        case SkipReason::Undecodable:
            return "无法解码";
    }
    // Reached only for a value outside the listed enumerators; the note after "行：" is then empty.
    return "";
}

std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::Archive:
            return "（压缩包，不是文本词表）";
        case Refusal::DamagedDeck:
            return "（卡片包已损坏，无法读取其中的笔记）";
        case Refusal::Binary:
            return "（二进制文件，不是文本词表）";
        case Refusal::NulBytes:
            return "（含有空字节，不是文本词表）";
        case Refusal::Undecodable:
            return "（无法识别文字编码）";
        case Refusal::TooLarge:
            // Integer division into whole MB: a limit of 52,428,800 bytes prints as 50, and any
            // part below a full MB is dropped.
            return "（文件超过" + std::to_string(kImportBytesLimit / (1024 * 1024)) + " MB的上限）";
        case Refusal::TooManyPairs:
            return "（词对超过" + std::to_string(kImportPairsLimit) + "对的上限）";
    }
    return {};
}

const char* LayoutText(SourceLayout layout) {
    switch (layout) {
        case SourceLayout::LibraryLines:
            return "词库行（单词/释义）";
        case SourceLayout::TabSeparated:
            return "制表符分隔";
        case SourceLayout::CommaSeparated:
            return "CSV（逗号分隔）";
        case SourceLayout::SemicolonSeparated:
            return "CSV（分号分隔）";
        case SourceLayout::OtherSeparated:
            return "分隔文本";
        case SourceLayout::Kvtml:
            return "KVTML";
        case SourceLayout::Xlsx:
            return "Excel工作表（.xlsx）";
        case SourceLayout::Ods:
            return "OpenDocument工作表（.ods）";
        case SourceLayout::Deck:
            return "卡片包（.apkg/.colpkg）";
    }
    return "";
}

// Lines in the other encoding were imported, skipped lines were not: both are listed, in order.
std::string Reasons(const ImportOutcome& outcome) {
    std::vector<std::pair<int, std::string>> notes;
    // Other-encoding notes are pushed before skipped ones, and the stable sort keeps that order on
    // equal line numbers. For example, otherEncodingLines {5} and skipped {2 EmptyPair, 5
    // SingleField} give "（第2行：空词对；第5行：另一编码；第5行：没有分隔符）".
    for (int line : outcome.otherEncodingLines) notes.emplace_back(line, "另一编码");
    for (const SkippedLine& skipped : outcome.skipped) {
        notes.emplace_back(skipped.line, ReasonText(skipped.reason));
    }
    // With nothing to note, no empty bracket pair is added to the report.
    if (notes.empty()) return {};
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = "（";
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) text += "；";
        text += "第" + std::to_string(notes[i].first) + "行：" + notes[i].second;
    }
    return text + "）";
}

// "，表头1行", "，另一编码2行" where there are any, then the layout.
std::string Counts(const ImportOutcome& outcome) {
    std::string text;
    // A count of zero adds nothing, and the layout always comes last.
    if (outcome.headerLines > 0) text += "，表头" + std::to_string(outcome.headerLines) + "行";
    if (!outcome.otherEncodingLines.empty()) {
        text += "，另一编码" + std::to_string(outcome.otherEncodingLines.size()) + "行";
    }
    return text + "，格式：" + LayoutText(outcome.layout);
}

// Only the last path component is shown. It is read into a QString and then encoded to GBK, unlike
// the UTF-8 literals around it.
std::string FileName(const std::filesystem::path& source) {
    return UnicodeToGbk(QString::fromStdString(source.filename().string()));
}
}  // namespace

std::string ImportReportLine(const ImportOutcome& outcome, const std::filesystem::path& source,
                             bool withReasons) {
    using Status = ImportOutcome::Status;
    // Built once before the switch, but only the Imported and NoPairs reports append it.
    const std::string reasons = withReasons ? Utf8ToGbk(Reasons(outcome)) : "";
    switch (outcome.status) {
        case Status::Imported:
            // Counts returns UTF-8, so it is joined to "行" before conversion. For 40 pairs, 2
            // skipped, 1 header line and a tab layout this gives "《name》：导入40对，跳过2行，表头1行，格式：制表符分隔"
            // followed by any reasons.
            return Utf8ToGbk("《") + outcome.library + Utf8ToGbk("》：导入") +
                   std::to_string(outcome.pairs) + Utf8ToGbk("对，跳过") +
                   std::to_string(outcome.skipped.size()) + Utf8ToGbk("行" + Counts(outcome)) +
                   reasons;
        case Status::Unreadable:
            return Utf8ToGbk("无法读取文件：") + FileName(source);
        case Status::NoPairs:
            return Utf8ToGbk("文件中没有词对：") + FileName(source) + reasons;
        case Status::WriteFailed:
            return Utf8ToGbk("无法保存导入的词库：") + FileName(source);
        case Status::Refused:
            return Utf8ToGbk("无法导入：") + FileName(source) +
                   Utf8ToGbk(RefusalText(*outcome.refusal));
        case Status::NameFailed:
            return Utf8ToGbk("无法检查词库名：") + FileName(source) +
                   Utf8ToGbk("（" + outcome.problem + "）");
    }
    return {};
}

std::string ImportPhaseLine(ImportPhase phase, const std::filesystem::path& source) {
    switch (phase) {
        case ImportPhase::Reading:
            return Utf8ToGbk("正在读取：") + FileName(source);
        case ImportPhase::Decoding:
            return Utf8ToGbk("正在解码：") + FileName(source);
        case ImportPhase::Writing:
            return Utf8ToGbk("正在写入：") + FileName(source);
    }
    return {};
}

}  // namespace glossimo
