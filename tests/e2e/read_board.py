# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game's board through the accessibility bus, as a screen reader would, and
prints one line for each cell in play: its kind (word or meaning), its text and its centre on
the screen, for example "word mem01 316 196"."""
import pyatspi

from game_on_bus import descendants, game_application

KINDS = {"英文单词": "word", "中文释义": "meaning"}


def cells_in_play(app):
    # "mem01，英文单词" is in play; a matched cell adds "，已消去", an empty place reads "空位".
    for button in descendants(app):
        if button.getRoleName() != "push button":
            continue
        parts = (button.name or "").split("，")
        if len(parts) < 2 or parts[1] not in KINDS or "已消去" in parts[2:]:
            continue
        extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        yield KINDS[parts[1]], parts[0], extents.x + extents.width // 2, extents.y + extents.height // 2


for kind, text, x, y in cells_in_play(game_application()):
    print(kind, text, x, y)
