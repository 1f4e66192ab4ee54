// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "game/ports/SpeechEngine.h"

class QCheckBox;
class QMenu;
class QWidget;

namespace glossimo {

// The context menu of the read-aloud check box: one item per installed English voice, the one
// in use ticked. A right click asks `offer` for the voices when it happens, so the menu always
// shows what is installed; choosing an item hands its voice name to `choose`.
void AttachVoiceMenu(QCheckBox* box, std::function<VoiceChoice()> offer,
                     std::function<void(const QString&)> choose);

// The menu itself, owned by `parent` and deleted when it closes.
QMenu* BuildVoiceMenu(const VoiceChoice& voices, QWidget* parent,
                      const std::function<void(const QString&)>& choose);

// What an item shows: for the voices known here, the kind of English and voice in the
// player's language, then the voice's name in brackets ("美式英语 女声（slt）"); else the name.
QString VoiceItemText(const QString& name);

}  // namespace glossimo
