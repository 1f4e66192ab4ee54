// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EventLog.h"
#include "FakeLongWork.h"
#include "FakeMusicPlayer.h"
#include "FakeTimer.h"
#include "FixedClock.h"
#include "RecordingBackground.h"
#include "RecordingSounds.h"
#include "RecordingView.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "ScriptedSpeech.h"
#include "game/Game.h"

namespace glossimo::test {

// One fake for every port, all writing to one log: the family every suite takes its fakes
// from. Texts are logged and kept in UTF-8. A question that the test scripted no answer for
// gets its default button (see ScriptedDialogs). The window's tests and benchmarks take, beside
// the dialogs and sounds of this family, the stand-ins that simply work (ListeningSpeech,
// IdleMusic, SteppingClock, SteppingRandom) and the window's own ports (RecordingLinks,
// FixedScreens in glossimo_window_fakes).
class FakePorts {
  public:
    glossimo::Ports Ports() {
        return {{dialogs, sounds, speech, music, clock, random}, view, background, timer, longWork};
    }

    EventLog log;
    RecordingView view{log};
    RecordingBackground background{log};
    ScriptedDialogs dialogs{log};
    RecordingSounds sounds{log};
    ScriptedSpeech speech{log};
    FakeMusicPlayer music{log};
    FixedClock clock;
    ScriptedRandom random;
    FakeTimer timer{log};
    FakeLongWork longWork;
};

}  // namespace glossimo::test
