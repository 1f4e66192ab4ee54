#include "library/ReservedNames.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/ByteText.h"
#include "common/Gbk.h"

namespace glossimo {

bool IsReservedLibraryName(std::string_view coreName) {
    static const std::array<std::string, 4> kNames = {
        Utf8ToGbk(kTemporaryLibraryUtf8), Utf8ToGbk(kMissedWordsLibraryUtf8),
        Utf8ToGbk(kCatalogueUtf8), Utf8ToGbk(kDailyReviewUtf8)};
    const std::string name = Trim(coreName);
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace glossimo
