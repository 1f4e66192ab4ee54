// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace glossimo {

// Libraries that the game writes itself, as UTF-8: the temporary library it saves at the end of
// a challenge, the missed-words library it adds to and prunes, the catalogue, and the daily
// review, which the game deals from its memory of cards rather than from a file.
inline constexpr std::string_view kTemporaryLibraryUtf8 = "临时词库";
inline constexpr std::string_view kMissedWordsLibraryUtf8 = "错词本";
inline constexpr std::string_view kCatalogueUtf8 = "词库列表";
inline constexpr std::string_view kDailyReviewUtf8 = "今日复习";

// True when the name, as the player sees it (see VisibleName), is one of them: an import must
// never take it, or the game would overwrite or prune the imported words, and a name that only
// looks like one would be taken for it.
bool IsReservedLibraryName(const QString& name);

}  // namespace glossimo
