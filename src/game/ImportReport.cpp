#include "game/ImportReport.h"

#include <QString>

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
    return "";
}

std::string Reasons(const std::vector<SkippedLine>& skipped) {
    if (skipped.empty()) return {};
    std::string text = "（";
    for (size_t i = 0; i < skipped.size(); ++i) {
        if (i > 0) text += "；";
        text += "第" + std::to_string(skipped[i].line) + "行：" + ReasonText(skipped[i].reason);
    }
    return text + "）";
}

std::string FileName(const std::filesystem::path& source) {
    return UnicodeToGbk(QString::fromStdString(source.filename().string()));
}
}  // namespace

std::string ImportReportLine(const ImportOutcome& outcome, const std::filesystem::path& source,
                             bool withReasons) {
    using Status = ImportOutcome::Status;
    const std::string reasons = withReasons ? Utf8ToGbk(Reasons(outcome.skipped)) : "";
    switch (outcome.status) {
        case Status::Imported:
            return Utf8ToGbk("《") + outcome.library + Utf8ToGbk("》：导入") +
                   std::to_string(outcome.pairs) + Utf8ToGbk("对，跳过") +
                   std::to_string(outcome.skipped.size()) + Utf8ToGbk("行") + reasons;
        case Status::Unreadable:
            return Utf8ToGbk("无法读取文件：") + FileName(source);
        case Status::NoPairs:
            return Utf8ToGbk("文件中没有词对：") + FileName(source) + reasons;
        case Status::WriteFailed:
            return Utf8ToGbk("无法保存导入的词库：") + FileName(source);
        case Status::Refused:
        case Status::NameFailed:
            return {};
    }
    return {};
}

}  // namespace glossimo
