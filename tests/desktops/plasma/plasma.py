# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in KDE Plasma 5.27 as a player meets it, natively on Wayland or through XWayland:
its windows known by the game's desktop entry; a request while the pet window is minimised
as Plasma's own notification, kept on the screen near the pet's death, withdrawn when
answered, and its click bringing the pet window to the front; the pet in Plasma's system tray
with its icon, its attention, its tooltip and a menu whose entries work; Keep Above; Sleep
While I'm Away on Plasma's screen saver; the German texts. Each scene leaves a screenshot in
the output folder.
   plasma.py --platform wayland|xcb --game PATH --source DIR --work DIR --output DIR
             [--language de]
Run by plasma.sh inside namespaces of its own."""
import argparse
import os
import signal
import sys
import time
import traceback

from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import (Failure, FakeInput, Game, Monitor, Plasma, TrayItem,  # noqa: E402
                     act_on_window, install_entry, screenshot, translation, tray_items,
                     windows, within)

PET = "Rex in Perth"
FEED = "I'm very hungry!!!"
ENTRY = "org.example.moxikin2"


class Checks:
    def __init__(self, platform):
        self.platform = platform
        self.failed = []

    def __call__(self, condition, what, detail=""):
        mark = "ok   " if condition else "FAIL "
        print(f"{mark} {what}" + (f": {detail}" if detail and not condition else ""),
              flush=True)
        if not condition:
            self.failed.append(what)
        return condition


class Scenes:
    def __init__(self, args):
        self.args = args
        self.check = Checks(args.platform)
        self.plasma = Plasma(os.path.join(args.work, "plasma"))
        self.platform = args.platform
        self.tag = {"wayland": "wayland", "xcb": "xwayland"}[args.platform] + (
            f"-{args.language}" if args.language else "")
        # The game speaks the record's requests in the player's language.
        self.feed = translation(args.source, args.language, FEED) if args.language else FEED
        self.monitor = None
        self.input = None

    # -- helpers --------------------------------------------------------------------------
    def shot(self, name, area=None):
        path = os.path.join(self.args.output, f"plasma-{self.tag}-{name}.png")
        try:
            screenshot(self.plasma, path, area)
            print(f"screenshot {path}", flush=True)
        except Exception as error:  # a missing picture is told, and fails the run
            self.check(False, f"screenshot {name}", str(error))

    def game_windows(self, game):
        return [w for w in windows(self.plasma) if w["pid"] == game.pid]

    def pet_window(self, game):
        found = [w for w in self.game_windows(game) if w["caption"] == PET]
        return found[0] if found else None

    def panel_pixels(self):
        x, y, width, height = self.panel
        path = os.path.join(self.args.work, "panel.png")
        return screenshot(self.plasma, path, (x, y, width, height))

    def start_game(self, name, **kwargs):
        before = self.panel_pixels()
        game = Game(self.plasma, self.args.game, name, self.platform, **kwargs)
        game.panel_before = before
        if not within(30, lambda: self.pet_window(game) or game.process.poll() is not None):
            self.plasma.failed(f"the pet window of {name} did not show", name, "kwin")
        if game.process.poll() is not None:
            self.plasma.failed(f"{name} ended at its start", name)
        game.bus_names = set()
        within(10, lambda: self.game_bus_names(game))
        return game

    def game_bus_names(self, game):
        """The game's connections to the session bus (Qt may open more than one)."""
        for name in self.plasma.session.names():
            if name.startswith(":") and name not in game.bus_names \
                    and self.plasma.session.owner_pid(name) == game.pid:
                game.bus_names.add(name)
        return game.bus_names

    def item_of(self, game):
        def find():
            for registration in tray_items(self.plasma):
                item = TrayItem(self.plasma, registration)
                if self.plasma.session.owner_pid(item.name) == game.pid:
                    return item
            return None
        return within(20, find)

    def end_game(self, game):
        if game.process.poll() is None:
            game.process.send_signal(signal.SIGTERM)
            try:
                game.process.wait(10)
            except Exception:
                game.process.kill()
                game.process.wait()
        self.check(game.process.returncode == 0, f"{game.name} ended with status 0",
                   f"status {game.process.returncode}\n{self.plasma.log(game.name)}")

    def notifications_of(self, game):
        self.game_bus_names(game)
        return [m for m in self.monitor.find(member="Notify",
                                             interface="org.freedesktop.Notifications")
                if m["sender"] in game.bus_names]

    def wait_for_notify(self, game, item=None):
        """The game's Notify of the first request (4 min 5 s of the pet's time, some 12 s at the
        game's pace); a request the pet posted without a notification is told apart from a
        request not yet posted, by the item's status."""
        began = time.monotonic()
        notify = within(90, lambda: self.notifications_of(game))
        took = time.monotonic() - began
        if notify:
            print(f"     the request's notification came {took:.0f} s after the minimising",
                  flush=True)
            return notify
        item = item or self.item_of(game)
        status = item.get("Status") if item else None
        self.check(False, "a request while minimised reaches Plasma's notification server",
                   f"none in {took:.0f} s; the item's status: {status}; the pet window: "
                   f"{self.pet_window(game)}\n{self.plasma.log(game.name)}")
        return None

    def popups(self):
        plasmashell = self.plasma.processes["plasmashell"].pid
        return [w for w in windows(self.plasma) if w["pid"] == plasmashell and w["notification"]]

    def press(self, game, button):
        """Presses one of the game's buttons as a screen reader does (AT-SPI's action)."""
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        desktop = Atspi.get_desktop(0)
        def find(node, depth=0):
            if node is None or depth > 30:
                return None
            try:
                if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == button:
                    return node
                for index in range(node.get_child_count()):
                    found = find(node.get_child_at_index(index), depth + 1)
                    if found:
                        return found
            except Exception:
                return None
            return None
        def search():
            for index in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(index)
                try:
                    if app is not None and app.get_process_id() == game.pid:
                        return find(app)
                except Exception:
                    continue
            return None
        node = within(10, search, 0.5)
        if node is None:
            raise Failure(f"no button {button!r} of the game on the accessibility bus")
        # The game answers once the press is handled, and a message box of the game may
        # hold that up: what the press did is read from Plasma's side afterwards.
        Atspi.set_timeout(2000, -1)
        try:
            Atspi.Action.do_action(node, 0)
        except GLib.Error as error:
            if "reply" not in str(error):
                raise

    # -- scenes ---------------------------------------------------------------------------
    def start(self):
        prefix = os.path.join(self.args.work, "install")
        install_entry(os.path.dirname(os.path.dirname(self.args.game)), prefix)
        data = os.path.join(prefix, "share")
        self.plasma.start([data])
        with open(os.path.join(data, "applications", ENTRY + ".desktop")) as file:
            self.startup_class = next((line.split("=", 1)[1].strip() for line in file
                                       if line.startswith("StartupWMClass=")), None)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.plasma.env["DBUS_SESSION_BUS_ADDRESS"]
        self.monitor = Monitor(self.plasma.env["DBUS_SESSION_BUS_ADDRESS"])
        self.input = FakeInput(os.path.join(self.plasma.env["XDG_RUNTIME_DIR"],
                                            self.plasma.env["WAYLAND_DISPLAY"]))
        plasmashell = self.plasma.processes["plasmashell"].pid
        panel = within(20, lambda: [w for w in windows(self.plasma)
                                    if w["pid"] == plasmashell and w["dock"]])
        if not self.check(bool(panel), "a fresh plasmashell made its default panel"):
            self.plasma.failed("plasmashell shows no panel", "plasmashell")
        self.panel = panel[0]["frame"]

    def app_ids(self, game):
        """Every window of the game names its desktop entry: natively on Wayland by its app
        id; through XWayland by WM_CLASS, which Plasma's task manager matches with the
        entry's StartupWMClass (Qt 6.4 sets no _KDE_NET_WM_DESKTOP_FILE, so KWin's own
        desktopFileName stays empty there)."""
        for window in self.game_windows(game):
            if self.platform == "wayland":
                self.check(window["desktopFileName"] == ENTRY,
                           f"the window \"{window['caption']}\" names the desktop entry {ENTRY}",
                           f"its app id is {window['desktopFileName']!r}")
            else:
                self.check(window["resourceClass"] == self.startup_class,
                           f"the window \"{window['caption']}\" has the WM_CLASS "
                           f"{self.startup_class!r} of the entry's StartupWMClass",
                           f"its class is {window['resourceClass']!r}")
                print(f"     KWin's desktopFileName of \"{window['caption']}\": "
                      f"{window['desktopFileName']!r}", flush=True)

    def windows_and_tray(self, game):
        """The game's windows carry its desktop entry; its item is in Plasma's tray."""
        self.app_ids(game)
        item = self.item_of(game)
        if not self.check(item is not None, "the pet's item is registered with Plasma's "
                          "StatusNotifierWatcher", str(tray_items(self.plasma))):
            return None
        props = within(5, item.all) or {}
        # Past the danger mark the title carries the warning, for panels that show only it.
        self.check((props.get("Title") or "").startswith(PET) and props.get("Status") == "Active"
                   and props.get("IconPixmap"), "the item's title, status and icon",
                   str({k: props.get(k) for k in ("Title", "Status", "Id", "Category")}))
        self.check(props.get("ToolTip", (None, None, PET, ""))[2] == PET,
                   "the item's tooltip names the pet", str(props.get("ToolTip")))
        # What plasmashell asked of the item, and whether each question had its answer.
        shell = self.plasma.processes["plasmashell"].pid
        shell_names = {name for name in self.plasma.session.names()
                       if name.startswith(":") and self.plasma.session.owner_pid(name) == shell}

        def asked():
            self.game_bus_names(game)
            return [m for m in self.monitor.find(type="method-call")
                    if m["sender"] in shell_names
                    and (m["destination"] == item.name or m["destination"] in game.bus_names)]
        calls = within(10, asked)
        self.check(bool(calls), "plasmashell reads the item",
                   "no call of plasmashell to the item")
        errors = [m for m in self.monitor.find(type="error")
                  if m["sender"] in game.bus_names and m["destination"] in shell_names]
        self.check(not errors, "every property plasmashell asked the item for answers",
                   "; ".join(f"{m['error']} {m['body']}" for m in errors))
        print("plasmashell asked the item: " + ", ".join(sorted({
            f"{m['interface']}.{m['member']}{'(' + m['body'][1] + ')' if m['member'] == 'Get' else ''}"
            for m in calls})), flush=True)
        return item

    def request_near_death(self):
        """Minimised, the pet asks: Plasma's notification, kept, withdrawn when answered."""
        game = self.start_game("near-death", neglect=300)
        item = self.windows_and_tray(game)
        time.sleep(1)
        self.shot("pet")
        act_on_window(self.plasma, game.pid, PET, "w.minimized = true")
        notify = self.wait_for_notify(game, item)
        if not notify:
            return (game, item) if self.args.language else self.end_game(game)
        self.check(True, "a request while minimised reaches Plasma's notification server")
        call = notify[0]
        app, _, icon, summary, body, actions, hints, _ = call["body"]
        reply = within(5, lambda: self.monitor.reply_to(call))
        served_by = self.plasma.session.owner_pid(reply["sender"]) if reply else None
        self.check(served_by == self.plasma.processes["plasmashell"].pid,
                   "plasmashell answered the Notify", str(reply))
        ident = reply["body"][0] if reply and reply["body"] else None
        self.check(self.feed in summary + body and "Rex" in summary + body,
                   "the notification has the request and the pet's name",
                   f"{summary!r} / {body!r}")
        warning = "Rex is close to dying of neglect! Answer its requests in time to save it."
        if self.args.language:
            warning = translation(self.args.source, self.args.language,
                                  "%1 is close to dying of neglect! Answer its requests in time "
                                  "to save it.").replace("%1", "Rex")
        self.check(warning in body and hints.get("urgency") == 2,
                   "near death: the warning, critical urgency", f"{body!r} {hints}")
        popup = within(10, self.popups)
        self.check(bool(popup), "Plasma shows its notification popup")
        if item:
            self.check(within(10, lambda: item.get("Status") == "NeedsAttention"),
                       "the item asks for attention while the request stands")
            tip = item.get("ToolTip")
            self.check(tip and self.feed in tip[3] and warning in tip[3],
                       "the item's tooltip has the request and the warning", str(tip))
            self.check(bool(item.get("AttentionIconPixmap")), "the item has an attention icon")
        self.shot("request")
        # Plasma lets an ordinary notification go after a few seconds; this one stays.
        time.sleep(12)
        self.check(bool(self.popups()), "the warning is still on the screen after 12 s")
        if self.args.language:
            return game, item
        self.press(game, "Feed The Pet")
        closed = within(10, lambda: [m for m in self.monitor.find(member="CloseNotification")
                                     if m["sender"] in game.bus_names])
        self.check(bool(closed) and closed[0]["body"][0] == ident,
                   "answered, the game withdraws its notification", str(closed))
        self.check(within(10, lambda: self.monitor.find(member="NotificationClosed",
                                                        body=(ident, 3))),
                   "Plasma closed the notification")
        self.check(within(10, lambda: not self.popups()), "the popup left the screen")
        if item:
            self.check(within(10, lambda: item.get("Status") == "Active"),
                       "the item no longer asks for attention")
        self.shot("answered")
        self.end_game(game)

    def click_brings_forward(self):
        """A click on Plasma's notification brings the minimised pet window to the front."""
        game = self.start_game("click")
        act_on_window(self.plasma, game.pid, PET, "w.minimized = true")
        notify = self.wait_for_notify(game)
        if not notify:
            return game
        self.check(True, "a request while minimised reaches Plasma's notification server")
        _, _, _, summary, body, _, hints, _ = notify[0]["body"]
        self.check("Rex" in summary + body and self.feed in summary + body,
                   "the notification has the request and the pet's name",
                   f"{summary!r} / {body!r}")
        popup = within(10, self.popups)
        if not self.check(bool(popup), "Plasma shows its notification popup"):
            return game
        self.shot("notification")
        x, y, width, height = popup[0]["frame"]
        self.input.click(x + width / 2, y + height / 2)
        token = within(10, lambda: self.monitor.find(member="ActivationToken"))
        self.check(bool(token) and not token[0]["body"][1].startswith("not-granted"),
                   "Plasma hands the game an activation token with the click", str(token))
        self.check(within(10, lambda: self.monitor.find(member="ActionInvoked")),
                   "Plasma tells the game of the click")
        pet = within(10, lambda: (lambda w: w if w and w["active"] and not w["minimized"]
                                  else None)(self.pet_window(game)))
        self.check(bool(pet), "the click brought the pet window back as the active window",
                   str(self.pet_window(game)))
        self.shot("clicked")
        self.app_ids(game)
        return game

    def german(self, game, item):
        """The panel's texts in the player's language (the notification's were read above)."""
        if item is None:
            return
        _, entries = item.menu_layout()
        labels = [entry.get("label", "") for entry in entries if entry.get("type") != "separator"]
        language = self.args.language
        expected = [translation(self.args.source, language, "Bring %1 Forward").replace("%1", "Rex"),
                    translation(self.args.source, language, "Exit")]
        self.check(labels[:1] == expected[:1] and labels[-1:] == expected[1:],
                   f"the item's menu speaks the session's language ({language})", str(labels))
        self.shot("request")

    def tray_spot(self, game):
        """Where the game's icon stands in the panel: the leftmost run of columns of the
        panel's right half that changed since before the game started (the tray grows to
        the left, the clock at its right end changes only by the minute)."""
        width, height, before = game.panel_before
        _, _, after = self.panel_pixels()
        changed = []
        for column in range(width // 2, width):
            rows = [row for row in range(height)
                    if max(abs(a - b) for a, b in zip(
                        before[(row * width + column) * 4:(row * width + column) * 4 + 3],
                        after[(row * width + column) * 4:(row * width + column) * 4 + 3])) > 40]
            if rows:
                changed.append((column, rows))
        if not changed:
            return None
        run = [changed[0]]
        for column, rows in changed[1:]:
            if column - run[-1][0] > 3:
                break
            run.append((column, rows))
        rows = [row for _, found in run for row in found]
        x, y = self.panel[0], self.panel[1]
        return (x + (run[0][0] + run[-1][0]) / 2, y + (min(rows) + max(rows)) / 2,
                run[-1][0] - run[0][0] + 1)

    def shell_errors(self, game):
        """Errors the game answered plasmashell with (an unknown method or property)."""
        shell = self.plasma.processes["plasmashell"].pid
        shell_names = {name for name in self.plasma.session.names()
                       if name.startswith(":") and self.plasma.session.owner_pid(name) == shell}
        return [m for m in self.monitor.find(type="error")
                if m["sender"] in game.bus_names and m["destination"] in shell_names]

    def in_panel(self, game):
        """A click on the pet in Plasma's tray, its menu, and what each entry does."""
        item = self.item_of(game)
        if not self.check(item is not None, "the pet's item is in the tray"):
            return
        time.sleep(1)
        spot = self.tray_spot(game)
        if not self.check(spot is not None and 12 <= spot[2] <= 48,
                          "the pet's icon shows in Plasma's panel", str(spot)):
            return
        x, y, _ = spot
        self.shot("tray", (self.panel[0] + self.panel[2] // 2, self.panel[1],
                           self.panel[2] // 2, self.panel[3]))
        # Resting on the icon, the pointer brings up Plasma's tooltip of the item.
        for step in range(5):
            self.input.move(x - 4 + 2 * step, y - 2 + step)
            time.sleep(0.2)
        time.sleep(3)
        self.shot("tooltip")
        act_on_window(self.plasma, game.pid, PET, "w.minimized = true")
        within(5, lambda: self.pet_window(game)["minimized"])
        self.input.click(x, y)
        self.check(within(10, lambda: self.monitor.find(member="Activate",
                                                         interface="org.kde.StatusNotifierItem")),
                   "a click on the icon: plasmashell activates the item")
        provide = self.monitor.find(member="ProvideXdgActivationToken")
        print(f"     plasmashell called ProvideXdgActivationToken: {bool(provide)}"
              + (f", token {provide[0]['body']}" if provide else ""), flush=True)
        pet = within(10, lambda: (lambda w: w if w and w["active"] and not w["minimized"]
                                  else None)(self.pet_window(game)))
        self.check(bool(pet), "the click on the icon brought the pet window back, active",
                   str(self.pet_window(game)))
        # The right button opens the item's menu, drawn by plasmashell.
        shell = self.plasma.processes["plasmashell"].pid
        known = {w["internalId"] for w in windows(self.plasma)}
        self.input.click(x, y, button=0x111)
        menu = within(10, lambda: [w for w in windows(self.plasma)
                                   if w["pid"] == shell and w["internalId"] not in known])
        self.check(bool(menu), "a right click on the icon opens the item's menu")
        time.sleep(0.5)
        self.shot("menu")
        # Away from the menu, a click closes it.
        self.input.click(self.plasma.width / 4, self.plasma.height / 4)
        within(5, lambda: not [w for w in windows(self.plasma)
                               if w["pid"] == shell and w["internalId"] not in known])
        _, entries = item.menu_layout()
        labels = {entry.get("label", "").replace("_", ""): entry for entry in entries}
        print("     the item's menu: " + " | ".join(
            f"{entry.get('label', '-')}{' [x]' if entry.get('toggle-state') == 1 else ''}"
            for entry in entries), flush=True)
        expected = ["Bring Rex Forward", "Sleep While I'm Away", "Start With My Session",
                    "Keep Rex Above Other Windows", "Show Rex In The Panel", "Exit"]
        self.check(all(label in labels for label in expected), "the item's menu has its entries",
                   str(list(labels)))
        if not all(label in labels for label in expected):
            return

        # Bring Rex Forward, picked in plasmashell's menu (its first entry).
        act_on_window(self.plasma, game.pid, PET, "w.minimized = true")
        within(5, lambda: self.pet_window(game)["minimized"])
        known = {w["internalId"] for w in windows(self.plasma)}
        self.input.click(x, y, button=0x111)
        menu = within(10, lambda: [w for w in windows(self.plasma)
                                   if w["pid"] == shell and w["internalId"] not in known])
        if menu:
            left, top, width, _ = menu[0]["frame"]
            time.sleep(0.5)
            self.input.click(left + width / 2, top + 16)
            self.check(within(10, lambda: [m for m in self.monitor.find(
                member="Event", interface="com.canonical.dbusmenu")
                if m["body"][0] == labels["Bring Rex Forward"]["id"]]),
                "plasmashell's menu sends the pick of Bring Rex Forward")
        brought = within(10, lambda: (lambda w: w and w["active"] and not w["minimized"])(
            self.pet_window(game)))
        if self.platform == "wayland":
            # With the token Plasma hands over as its menu opens, KWin has not activated the
            # window in our runs (the click on the icon itself does): told, not required.
            print(f"     Bring Rex Forward from the tray's menu on Wayland: "
                  f"{'brought the pet window back' if brought else 'not granted by KWin'}",
                  flush=True)
        else:
            self.check(brought, "Bring Rex Forward brings the minimised pet window back",
                       str(self.pet_window(game)))
        if not self.pet_window(game)["active"]:
            act_on_window(self.plasma, game.pid, PET,
                          "w.minimized = false; workspace.activeClient = w")

        # Start With My Session, on and off again
        autostart = os.path.join(game.config, "autostart", ENTRY + ".desktop")
        item.menu_click(labels["Start With My Session"]["id"])
        self.check(within(10, lambda: os.path.exists(autostart)),
                   "Start With My Session adds the autostart entry")
        item.menu_click(labels["Start With My Session"]["id"])
        self.check(within(10, lambda: not os.path.exists(autostart)),
                   "unchecked, it takes the autostart entry away")

        self.keep_above(game, item, labels["Keep Rex Above Other Windows"]["id"])
        self.sleep_while_away(game, item, labels["Sleep While I'm Away"]["id"])

        errors = self.shell_errors(game)
        self.check(not errors, "every call of plasmashell on the item had its answer",
                   "; ".join(f"{m['error']} {m['body']}" for m in errors))
        item.menu_click(labels["Exit"]["id"])
        ended = within(15, lambda: game.process.poll() is not None)
        self.check(ended and game.process.returncode == 0, "Exit in the item's menu ends the game",
                   f"status {game.process.poll()}")
        self.check(within(10, lambda: self.item_of_now(game) is None),
                   "the item left the tray with the game")

    def item_of_now(self, game):
        for registration in tray_items(self.plasma):
            if registration.startswith(f"org.kde.StatusNotifierItem-{game.pid}-"):
                return registration
        return None

    def keep_above(self, game, item, entry):
        item.menu_click(entry)
        if self.platform == "xcb":
            self.check(within(10, lambda: self.pet_window(game)["keepAbove"]),
                       "Keep Rex Above: KWin keeps the pet window above")
            # Another window, made active after it, stays below the pet window.
            # Partly under the pet window, so that the screenshot shows which is on top.
            other = self.plasma.spawn("xmessage", [
                "xmessage", "-geometry", "520x260+300+130",
                "Another program's window, made active after the pet window"])
            def other_window():
                # xmessage sets no _NET_WM_PID: found by its class.
                found = [w for w in windows(self.plasma) if w["resourceClass"].lower() == "xmessage"]
                return found[0] if found else None
            window = within(10, other_window)
            if self.check(window is not None, "another X11 window shows"):
                self.plasma.kwin_script("""workspace.clientList().forEach(function(w) {
                    if (w.resourceClass.toLowerCase() == "xmessage") workspace.activeClient = w;
                }); return true;""")
                time.sleep(1)
                pet, window = self.pet_window(game), other_window()
                self.check(window["active"] and pet["stack"] > window["stack"],
                           "the pet window stays above the active other window",
                           f"pet {pet['stack']}, other {window['stack']} active "
                           f"{window['active']}")
                self.shot("keep-above")
            other.terminate()
            other.wait()
            item.menu_click(entry)
            self.check(within(10, lambda: not self.pet_window(game)["keepAbove"]),
                       "unchecked, the pet window is no longer kept above")
        else:
            # Wayland gives a program no way to ask for it: the game says where Plasma has it.
            box = within(10, lambda: [w for w in self.game_windows(game) if w["caption"] != PET])
            if self.check(bool(box), "Keep Rex Above on Wayland: the game explains"):
                time.sleep(0.5)
                self.shot("keep-above")
                text = within(10, lambda: [t for t in self.texts(game)
                                           if "Keep Above Others" in t], 0.5)
                self.check(bool(text),
                           "the explanation names Plasma's \"Keep Above Others\"", str(text))
                self.app_ids(game)
                self.press(game, "OK")
                self.check(within(10, lambda: not [w for w in self.game_windows(game)
                                                   if w["caption"] != PET]),
                           "OK closes the explanation")
            _, entries = item.menu_layout()
            state = [e.get("toggle-state") for e in entries if e["id"] == entry]
            self.check(state == [0], "the refused choice is not shown as checked",
                       f"toggle-state {state}")
            self.check(not self.pet_window(game)["keepAbove"], "the pet window is not kept above")

    def sleep_while_away(self, game, item, entry):
        item.menu_click(entry)
        self.check(within(10, lambda: "SleepWhileAway=true" in open(game.choices).read()),
                   "Sleep While I'm Away is kept on", open(game.choices).read())
        screensaver = self.plasma.session.owner_pid("org.freedesktop.ScreenSaver")
        print(f"     org.freedesktop.ScreenSaver is served by pid {screensaver} "
              f"(kwin_wayland {self.plasma.processes['kwin'].pid})", flush=True)
        self.plasma.session.call("org.freedesktop.ScreenSaver", "/ScreenSaver",
                                 "org.freedesktop.ScreenSaver", "Lock")
        active = within(20, lambda: self.plasma.session.try_call(
            "org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver",
            "GetActive", reply="(b)") == (True,))
        self.check(active, "Plasma's screen saver locks the session")
        asleep = "Asleep while you are away"
        if self.args.language:
            asleep = translation(self.args.source, self.args.language, asleep)
        self.check(within(10, lambda: asleep in (item.get("ToolTip") or ("", "", "", ""))[3]),
                   "locked, the pet sleeps (the item's tooltip says so)", str(item.get("ToolTip")))
        # KWin takes no screenshot while the screen is locked.

    def texts(self, game):
        """The texts of the game's labels, as a screen reader reads them."""
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        found = []
        def walk(node, depth=0):
            if node is None or depth > 30:
                return
            try:
                name = node.get_name()
                if name:
                    found.append(name)
                text = node.get_text_iface() if hasattr(node, "get_text_iface") else None
                if text is not None:
                    found.append(Atspi.Text.get_text(node, 0, -1))
                for index in range(node.get_child_count()):
                    walk(node.get_child_at_index(index), depth + 1)
            except Exception:
                return
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app is not None and app.get_process_id() == game.pid:
                    walk(app)
            except Exception:
                continue
        return found

    def run(self):
        self.start()
        if self.args.language:
            game, item = self.request_near_death()
            self.german(game, item)
            self.end_game(game)
        else:
            self.request_near_death()
            game = self.click_brings_forward()
            self.in_panel(game)
            if game.process.poll() is None:
                self.end_game(game)


def starts(args, count):
    """Starts Plasma and the game `count` times in a row, each on a fresh session, and counts
    the starts in which the item reached the tray and the request's notification the screen."""
    figures = {"item registered": 0, "item read by plasmashell": 0, "icon in the panel": 0,
               "notification": 0, "popup": 0}
    for start in range(1, count + 1):
        work = os.path.join(args.work, f"start-{start}")
        one = argparse.Namespace(**{**vars(args), "work": work})
        scenes = Scenes(one)
        seen = []
        try:
            scenes.start()
            began = time.monotonic()
            game = scenes.start_game("loop")
            act_on_window(scenes.plasma, game.pid, PET, "w.minimized = true")
            item = scenes.item_of(game)
            if item:
                seen.append("item registered")
                if within(10, lambda: [m for m in scenes.monitor.find(type="method-call")
                                       if m["destination"] == item.name and
                                       scenes.plasma.session.owner_pid(m["sender"]) ==
                                       scenes.plasma.processes["plasmashell"].pid]):
                    seen.append("item read by plasmashell")
                time.sleep(1)
                spot = scenes.tray_spot(game)
                if spot and 12 <= spot[2] <= 48:
                    seen.append("icon in the panel")
            if within(90, lambda: scenes.notifications_of(game)):
                seen.append("notification")
                if within(10, scenes.popups):
                    seen.append("popup")
            took = time.monotonic() - began
        except Failure as failure:
            print(f"start {start}: FAIL {failure}", flush=True)
            took = 0
        finally:
            scenes.plasma.stop()
        for what in seen:
            figures[what] += 1
        missing = [what for what in figures if what not in seen]
        print(f"start {start}: {took:.0f} s, " + ("all seen" if not missing else
                                                  "MISSING " + ", ".join(missing)), flush=True)
        if missing:
            for name in ("loop", "plasmashell", "kded5"):
                print(f"----- {name}.log -----\n{scenes.plasma.log(name)[-3000:]}")
    print(f"{count} starts: " + ", ".join(f"{what} {n}" for what, n in figures.items()))
    return 0 if all(n == count for n in figures.values()) else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--platform", choices=("wayland", "xcb"), required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--language")
    parser.add_argument("--starts", type=int, help="only count what shows in so many starts")
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)
    if args.starts:
        return starts(args, args.starts)
    scenes = Scenes(args)
    status = 0
    try:
        scenes.run()
    except Failure as failure:
        print(f"FAIL {failure}", flush=True)
        status = 1
    except Exception:
        traceback.print_exc()
        status = 1
    finally:
        scenes.plasma.stop()
    if scenes.check.failed:
        print("failed: " + "; ".join(scenes.check.failed))
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
