# SPDX-License-Identifier: GPL-3.0-or-later
"""The running game as the accessibility bus shows it to a screen reader, for the scripts that
read or press its cells."""
import sys
import time

import pyatspi


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def game_application():
    """The game's application object, waited for up to ten seconds."""
    for _ in range(40):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and "glossimo" in (app.name or "").lower():
                return app
        time.sleep(0.25)
    sys.exit("the game is not on the accessibility bus")
