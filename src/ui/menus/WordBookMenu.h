// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "game/memory/WordBookOffer.h"

class QComboBox;
class QMenu;
class QWidget;

namespace glossimo {

// The context menu of the library box. "设为我的词书…" opens the new words a day to choose
// from ("每天 18 个新词"), 9 to 90 by 9, and makes the library the box shows the word book
// with that many; the book's own count is ticked when it is that library.
// "不再使用词书" stops the plan, while one is set. A right click asks `offer` when it happens;
// the choices go to `choose` (the count) and `stop`.
void AttachWordBookMenu(QComboBox* box, std::function<WordBookOffer()> offer,
                        std::function<void(int)> choose, std::function<void()> stop);

// The menu itself, owned by `parent` and deleted when it closes.
QMenu* BuildWordBookMenu(const WordBookOffer& offer, QWidget* parent,
                         const std::function<void(int)>& choose, const std::function<void()>& stop);

}  // namespace glossimo
