#pragma once

#include <filesystem>
#include <string>

#include "library/import/LibraryImport.h"

namespace glossimo {

// One line (core text) on the import of `source`:
// "《name》：导入n对，跳过m行" when imported, "无法读取文件：file", "文件中没有词对：file" or
// "无法保存导入的词库：file" when not. `withReasons` adds every skipped line and its reason,
// "（第2行：空词对；第5行：没有分隔符）", as the command line prints it.
std::string ImportReportLine(const ImportOutcome& outcome, const std::filesystem::path& source,
                             bool withReasons);

}  // namespace glossimo
