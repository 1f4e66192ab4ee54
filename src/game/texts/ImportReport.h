// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

#include "library/import/LibraryImport.h"

namespace glossimo {

// One line on the import of `source`:
// "《name》：导入n对，跳过m行，表头h行，另一编码k行，格式：CSV（逗号分隔）" when imported (the
// header and encoding counts only where there are any); "与《library》相同，没有重复导入：file"
// when a library holds its pairs already; "无法读取文件：file", "文件中没有词对：file" (followed
// by "（每行一对：英文和中文之间用 Tab、逗号、/ 或空格分开）" when no layout was found),
// "无法保存导入的词库：file", "无法导入：file（压缩包，不是文本词表）" (the reason for a refusal)
// or "无法检查词库名：file（the system's reason）" when not.
// `withReasons` adds every line in the other encoding and every skipped line with its reason,
// "（第2行：另一编码；第5行：没有分隔符）", as the command line prints it.
QString ImportReportLine(const ImportOutcome& outcome, const std::filesystem::path& source,
                         bool withReasons);

// What the import of `source` is doing now, as progress shows it:
// "正在读取：file", "正在解码：file" or "正在写入：file".
QString ImportPhaseLine(ImportPhase phase, const std::filesystem::path& source);

}  // namespace glossimo
