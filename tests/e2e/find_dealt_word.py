"""A screen reader's view of the running game: finds a dealt English word by its accessible
name, presses it through its action and waits for the message area to announce the word."""
import sys
import time

import pyatspi
from gi.repository import GLib

WORD = "tell，英文单词"
MEANING = "告诉，中文释义"


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def game_application():
    for _ in range(40):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and "glossimo" in (app.name or "").lower():
                return app
        time.sleep(0.25)
    sys.exit("the game is not on the accessibility bus")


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
