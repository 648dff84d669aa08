#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays through the game as a screen reader user does, reading it through the desktop's
# accessibility bus (AT-SPI) only: the tree of the pet window and the blocks game, the
# notifications that a screen reader speaks for each request and its answer, and the blocks
# as they appear. Keys go in through the bus too. Run it through onbus.sh:
#   onbus.sh atspi_check.py PATH-TO-atspiharness
# With a catalogue, checks instead that a reader gets the pet's request in that catalogue's
# words, the game started in the language the environment names (LANGUAGE):
#   onbus.sh atspi_check.py --request-in moxikin2_de.ts PATH-TO-atspiharness
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"SKIP: cannot read the accessibility bus from Python ({missing}); "
          "Debian packages python3-pyatspi and gir1.2-atspi-2.0")
    sys.exit(77)

TAB, SHIFT_TAB, RETURN, SPACE = 0xFF09, 0xFE20, 0xFF0D, 0x20
RECORD = ["Name=Rex", "Country=Perth", "Animal=Lob", "Toy=Cube", "intCounter2=1",
          "intCounter3=1", "intCounter4=1", "intCounter5=1", "Feed=I'm very hungry!!!",
          "Clean=My play pen has become dirty!!!", "Play=Please play with me!",
          "Sick=I'm unwell, please care for me!"]

catalogue = None
if len(sys.argv) == 4 and sys.argv[1] == "--request-in":
    catalogue = sys.argv[2]
    del sys.argv[1:3]
elif len(sys.argv) != 2:
    print("usage: atspi_check.py [--request-in CATALOGUE.ts] PATH-TO-atspiharness")
    sys.exit(2)
FEED = "I'm very hungry!!!"

faults = []
log = []
spoken = []  # names of the notifications that came into view, as a screen reader gets them
alerts = []  # texts of the alerts (message boxes) that opened
checked = []  # (name, checked) of the items whose checked state changed


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(condition, what, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return True
    faults.append(f"never came: {what}")
    return False


def texts_under(node):
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name:
            found.append(child.name)
        found += texts_under(child)
    return found


def on_event(event):
    try:
        role, name = event.source.getRole(), event.source.name
    except Exception:
        return
    if event.type.startswith("object:state-changed:showing") and event.detail1:
        if role == pyatspi.ROLE_NOTIFICATION:
            spoken.append(name)
            log.append(f"{event.type} [notification] {name!r}")
        elif role == pyatspi.ROLE_ALERT:
            alerts.append(" ".join(texts_under(event.source)))
            log.append(f"{event.type} [alert] {alerts[-1]!r}")
    elif event.type.startswith("object:state-changed:checked"):
        checked.append((name, bool(event.detail1)))
        log.append(f"{event.type} [{event.source.getRoleName()}] {name!r} {event.detail1}")
    elif event.type.startswith("object:state-changed:focused") and event.detail1:
        log.append(f"{event.type} [{event.source.getRoleName()}] {name!r}")


for kind in ("object:state-changed:showing", "object:state-changed:focused",
             "object:state-changed:checked"):
    pyatspi.Registry.registerEventListener(on_event, kind)

game = subprocess.Popen([sys.argv[1]] + RECORD, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        text=True)


def command(line):
    game.stdin.write(line + "\n")
    game.stdin.flush()
    game.stdout.readline()
    pump(0.2)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.3)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == os.path.basename(sys.argv[1]):
            return app
    return None


def window(title):
    app = application()
    for i in range(app.childCount if app else 0):
        top = app.getChildAtIndex(i)
        if top is not None and top.name == title and top.getState().contains(
                pyatspi.STATE_SHOWING):
            return top
    return None


def showing_window():
    app = application()
    for i in range(app.childCount if app else 0):
        top = app.getChildAtIndex(i)
        if top is not None and top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


def dump(node, depth=0):
    lines = []
    if node is None:
        return lines
    states = node.getState()
    shown = "" if states.contains(pyatspi.STATE_SHOWING) else " (not showing)"
    description = f" — {node.description}" if node.description else ""
    lines.append(f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}{description}{shown}")
    for i in range(node.childCount):
        lines += dump(node.getChildAtIndex(i), depth + 1)
    return lines


def find(node, role, name):
    if node is None:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name)
        if found is not None:
            return found
    return None


def expect(node, role, name):
    if find(node, role, name) is None:
        faults.append(f"no {pyatspi.Role(role).value_nick} named {name!r}")


def expect_spoken(sentence):
    wait_for(lambda: sentence in spoken, f"a notification {sentence!r}")


def play_through():
    wait_for(lambda: application() is not None, "the game on the accessibility bus")

    # The pet window: a frame named by its caption, every control named, the pawns left out.
    command("show frmMain")
    wait_for(lambda: window(" Rex in Perth") is not None, "the pet window as a showing frame")
    pet = window(" Rex in Perth")
    tree = dump(pet)
    print("The pet window as the bus shows it:\n" + "\n".join(tree) + "\n")
    if pet is not None and pet.getRole() != pyatspi.ROLE_FRAME:
        faults.append(f"the pet window is a {pet.getRoleName()}, not a frame")
    for name in ("Feed The Pet", "Play With The Pet", "Clean The Play Pen", "Heal The Pet"):
        expect(pet, pyatspi.ROLE_PUSH_BUTTON, name)
    expect(pet, pyatspi.ROLE_IMAGE, "blue big-eyed creature with yellow feet")
    expect(pet, pyatspi.ROLE_LABEL, "No request")
    if any("'Information'" in line and "[image]" in line for line in tree):
        faults.append("a pawn is in the tree, named after its frame")

    # The player's choices in the File menu read as check boxes, not checked at first; toggled
    # through the bus, the item is heard checked, and cleared again.
    for name in ("Sleep While I'm Away", "Start With My Session", "Keep Rex Above Other Windows",
                 "Show Rex In The Panel"):
        choice = find(pet, pyatspi.ROLE_CHECK_BOX, name)
        if choice is None:
            faults.append(f"the choice {name!r} is not a check box on the bus")
        elif choice.getState().contains(pyatspi.STATE_CHECKED):
            faults.append(f"the choice {name!r} reads as checked before it was chosen")
    sleep = find(pet, pyatspi.ROLE_CHECK_BOX, "Sleep While I'm Away")
    if sleep is not None:
        actions = sleep.queryAction()
        names = [actions.getName(i).lower() for i in range(actions.nActions)]
        if "toggle" not in names:
            faults.append(f"the choice offers {names}, no toggle")
        else:
            for state in (True, False):
                actions.doAction(names.index("toggle"))
                wait_for(lambda: ("Sleep While I'm Away", state) in checked,
                         f"the choice heard as {'checked' if state else 'not checked'}")
                if sleep.getState().contains(pyatspi.STATE_CHECKED) != state:
                    faults.append(f"the choice's state does not read {state}")

    # A request, heard wherever the focus is; answered, heard again after the thanks.
    command("advance 245000")
    expect_spoken("I'm very hungry!!!")
    key(SPACE)
    wait_for(lambda: "Thank you I am full now!!" in alerts, "the thank-you alert")
    key(RETURN)
    expect_spoken("Request answered: I'm very hungry!!!")

    # The request to play, and the blocks game won from the keyboard by what was heard.
    command("schedule 469")
    command("advance 3500")
    expect_spoken("Please play with me!")
    command("show frmMain")
    key(TAB)
    key(SPACE)
    wait_for(lambda: window("The Blocks Game") is not None, "the blocks game")
    key(SPACE)
    for _ in range(7):
        command("advance 500")
    final = "Blocks shown: A, E, C, F, D, B. Type your answer here!!"
    expect_spoken(final)
    reveal = [s for s in spoken if s.startswith("Blocks shown")]
    expected = ["Blocks shown: " + ", ".join("AECFDB"[:n]) for n in range(1, 7)] + [final]
    if reveal != expected:
        faults.append(f"the blocks were heard as {reveal}")
    blocks = window("The Blocks Game")
    print("The blocks game after the display:\n" + "\n".join(dump(blocks)) + "\n")
    expect(blocks, pyatspi.ROLE_IMAGE, "block E, shown 2 of 6")
    key(SHIFT_TAB)
    for letter in spoken[-1].split(": ")[1].split(".")[0].split(", "):
        key(ord(letter))
    key(TAB)
    key(TAB)
    key(SPACE)
    wait_for(lambda: "Correct!!" in alerts, "the alert Correct!!")
    key(RETURN)
    expect_spoken("Request answered: Please play with me!")


def translation(path, context, source):
    """The catalogue's language and its words for one source text, or None."""
    root = ElementTree.parse(path).getroot()
    for message in root.iterfind(f"context[name='{context}']/message"):
        if message.findtext("source") == source:
            words = message.find("translation")
            if words is not None and words.text and words.get("type") not in ("vanished",
                                                                               "obsolete"):
                return root.get("language"), words.text
    return root.get("language"), None


def labels(node):
    found = []
    if node is None:
        return found
    if node.getRole() == pyatspi.ROLE_LABEL:
        found.append(node)
    for i in range(node.childCount):
        found += labels(node.getChildAtIndex(i))
    return found


def hear_request_in(path):
    language, expected = translation(path, "NeedTexts", FEED)
    if os.environ.get("LANGUAGE", "").split(":")[0].split("_")[0] != language.split("_")[0]:
        faults.append(f"the game runs in LANGUAGE={os.environ.get('LANGUAGE')!r}, "
                      f"the catalogue is {language!r}")
    if not expected or expected == FEED:
        faults.append(f"the catalogue {os.path.basename(path)} has no words of its own for {FEED!r}")
        return
    wait_for(lambda: application() is not None, "the game on the accessibility bus")
    command("show frmMain")
    wait_for(lambda: showing_window() is not None, "the pet window as a showing frame")
    command("advance 245000")
    expect_spoken(expected)
    pet = showing_window()
    heard = []  # each label's name, and its text where it offers one
    for label in labels(pet):
        try:
            heard.append((label.name, label.queryText().getText(0, -1)))
        except NotImplementedError:
            heard.append((label.name, None))
    print(f"The pet window's labels after the request, as a reader gets them:\n{heard}\n")
    if (expected, expected) not in heard and (expected, None) not in heard:
        faults.append(f"no label reads {expected!r}")
    if any(FEED in (name or "") or FEED in (text or "") for name, text in heard):
        faults.append(f"the request is read in English, {FEED!r}")


try:
    if catalogue:
        hear_request_in(catalogue)
    else:
        play_through()
finally:
    if game.poll() is None:
        game.stdin.write("quit\n")
        game.stdin.flush()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()

print("What the bus carried (notifications a screen reader speaks, alerts, focus):")
print("\n".join(log))
if faults:
    print("\nFAULTS:\n" + "\n".join(faults))
    sys.exit(1)
if catalogue:
    print("\nThe request was heard and read in the catalogue's words.")
else:
    print("\nEvery request and answer was heard, and the blocks game was won by ear.")
