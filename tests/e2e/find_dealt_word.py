# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the running game: finds a dealt English word by its accessible
name, presses it through its action and waits for the message area to announce the word."""
import sys

import pyatspi
from gi.repository import GLib

from game_on_bus import descendants, game_application

WORD = "tell，英文单词"
MEANING = "告诉，中文释义"


def fail(message):
    sys.exit(message)


app = game_application()
buttons = [a for a in descendants(app) if a.getRoleName() == "push button"]
names = [a.name for a in buttons]
words = [a for a in buttons if a.name == WORD]
print(f"{len(buttons)} push buttons; {names.count(WORD)} words, {names.count(MEANING)} meanings")
if len(words) != 18 or names.count(MEANING) != 18:
    fail(f"expected 18 dealt words and 18 meanings by name, read: {sorted(set(names))}")

heard = []


def on_name_change(event):
    heard.append(event.source.name)
    if event.source.name == "tell":
        pyatspi.Registry.stop()


def press_a_word():
    action = words[0].queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    presses = [i for i, name in enumerate(offered) if name.lower() == "press"]
    if not presses:
        fail(f"a word cell offers no press action, only {offered}")
    action.doAction(presses[0])
    return False


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
GLib.idle_add(press_a_word)
GLib.timeout_add_seconds(10, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()
print(f"heard: {heard}")
if "tell" not in heard:
    fail("the message area did not announce the pressed word")
if words[0].name != WORD + "，已选中":
    fail(f"the pressed word reads {words[0].name!r}, not as selected")
print("read the dealt word, pressed it and heard it announced")
