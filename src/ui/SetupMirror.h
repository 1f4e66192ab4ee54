// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/setup/Setup.h"

namespace glossimo {

struct FormMainControls;

// Shows the setting controls as the rules left them: items, selections, mode, level count,
// options and enabled states. Signals are blocked meanwhile, so nothing is reported back as
// if the player had acted.
void MirrorSetup(const FormMainControls& controls, const Setup& setup);

}  // namespace glossimo
