# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits, as a screen reader would listen, until some text the running game shows holds the
given words: prints that text, or fails after fifteen seconds with what was shown instead."""
import sys
import time

from game_on_bus import descendants, game_application

wanted = sys.argv[1]
app = game_application()
shown = []
for _ in range(30):
    shown = [a.name for a in descendants(app) if a.getRoleName() == "label" and a.name]
    found = [name for name in shown if wanted in name]
    if found:
        print(found[0])
        sys.exit(0)
    time.sleep(0.5)
sys.exit(f"no text holds {wanted!r}; the labels read: {shown}")
