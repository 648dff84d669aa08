#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in a real GNOME Shell 43, headless, read through the shell's own state.

  gnome.py SCENE --game PATH --build DIR --out DIR

SCENE is one of:
  wayland    the game natively on Wayland
  xwayland   the game through XWayland, where it goes on GNOME unless told otherwise
  german     the game on Wayland in a German session
  starts     the shell and the game started many times: the item appears in each start

In each run of the game: every window of the game belongs to the app of the game's desktop
entry; the pet's item stands in the top bar with the pet's icon and menu; a request while the
pet window is minimised reaches the shell's message tray with the pet's name, the item asks for
attention; the notification's click brings the pet window to the front, focused; answered, the
notification goes and the item calms down; the item's menu brings the pet forward and its
choices work; through
XWayland, Keep Above keeps the pet window above another window; natively on Wayland the game
explains, and GNOME's window menu keeps it above. The shell's log must show no
JavaScript error from reading the item. A screenshot of each scene goes to the output folder.

The game's clock runs ten times as fast through libfaketime, so that its first request comes
within half a minute; the shell's clock is the real one.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import gnomeshell  # noqa: E402
from gnomeshell import Failure, poll  # noqa: E402
from returningpet import write_returning_pet  # noqa: E402

FAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1'
ENTRY = 'org.example.moxikin2.desktop'
ITEM = 'moxikin2'
PET = ' Rex in Perth'
ENGLISH = {
    'feed': "I'm very hungry!!!",
    'thanks': 'Thank you I am full now!!',
    'forward': 'Bring Rex Forward',
    'sleep': "Sleep While I'm Away",
    'above': 'Keep Rex Above Other Windows',
    'panel': 'Show Rex In The Panel',
    'exit': 'Exit',
    'no request': 'No request',
    'always on top': 'Always on Top',
    'danger': 'Rex is close to dying of neglect! Answer its requests in time to save it.',
}
URGENCY_CRITICAL = 3
ORNAMENT_CHECK = 2


def say(text):
    print(text, flush=True)


class Run:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.out = args.out
        self.shots = 0
        self.session = None
        self.game = None

    # --- the desktop and the game ---------------------------------------------------------
    def start_desktop(self, env=None):
        self.session = gnomeshell.Session(f'{self.work}/session', f'{self.work}/install/usr',
                                          self.args.game, env)
        self.session.start()

    def stop_desktop(self):
        if self.session:
            self.session.stop()
            self.keep_logs()
            self.session = None

    def keep_logs(self):
        for name in ('shell.log', 'game.log', 'session-bus.log'):
            path = f'{self.session.work}/{name}'
            if os.path.exists(path):
                shutil.copy(path, f'{self.out}/{name}')

    def start_game(self, platform, neglect=1, speed=10, language='en'):
        s = self.session
        config = f'{self.work}/game-config'
        shutil.rmtree(config, ignore_errors=True)
        write_returning_pet(config, neglect)
        env = s.environment()
        if platform:
            env['QT_QPA_PLATFORM'] = platform
        env.update(WAYLAND_DISPLAY=s.wayland_display,
                   DISPLAY=s.display, XAUTHORITY=s.xauthority or '', XDG_CONFIG_HOME=config,
                   LANGUAGE=language, XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_TYPE='wayland',
                   QT_QPA_FONTDIR=f'{self.args.source}/assets/fonts')
        if speed != 1:
            # In a sanitizer build the sanitizer's runtime is not the first library loaded.
            env.update(LD_PRELOAD=FAKETIME, FAKETIME=f'+0 x{speed}', FAKETIME_DONT_RESET='1',
                       FAKETIME_NO_CACHE='1', ASAN_OPTIONS='verify_asan_link_order=0:' +
                       env.get('ASAN_OPTIONS', ''))
        s.settle()
        self.game = s._spawn([self.args.game], f'{s.work}/game.log', env)
        self.errors_before = len(s.js_errors())

    def stop_game(self):
        if self.game and self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(10)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait()
        self.game = None

    def fail(self, text):
        raise Failure(text)

    def eval(self, code):
        return self.session.eval(code)

    def wait(self, what, seconds, failure):
        result = poll(what, seconds, 0.2)
        if not result:
            if self.game and self.game.poll() is not None:
                failure += f'\n  the game ended with status {self.game.returncode}:\n' + \
                    self.session.read('game.log')
            self.fail(failure)
        return result

    def shot(self, name):
        # The shell draws a frame or two after a change.
        time.sleep(0.6)
        path = f'{self.out}/{name}.png'
        self.session.screenshot(path)
        say(f'  screenshot {path}')

    # --- what the shell shows of the game ---------------------------------------------------
    def windows(self):
        return self.eval(f'mox.windows({self.game.pid})')

    def window(self, title):
        return next((w for w in self.windows() if w['title'] == title), None)

    def item(self):
        return self.eval(f'mox.itemState("{ITEM}")')

    def tooltip(self):
        """The tooltip the item serves, read from the game: GNOME's extension shows none."""
        bus_name = self.eval(f'mox.item("{ITEM}").map(v => v._indicator.busName)[0] || null')
        if not bus_name:
            return None
        from gi.repository import GLib
        (value,) = self.session.call(bus_name, '/StatusNotifierItem',
                                     'org.freedesktop.DBus.Properties', 'Get',
                                     GLib.Variant('(ss)', ('org.kde.StatusNotifierItem',
                                                           'ToolTip')), '(v)')
        return value[2], value[3]

    def notes(self):
        """Every notification in the message tray but the shell's notices about the session."""
        return [dict(n, source=source['source'], kind=source['kind'])
                for source in self.eval('mox.notes()') for n in source['notes']]

    def game_notes(self):
        """The game's own notifications: those it sent to org.freedesktop.Notifications."""
        return [n for n in self.notes()
                if n['source'] == 'Moxikin 2' and 'Fdo' in n['kind']]

    def act_on(self, title, action):
        self.eval(f'mox.win({js(title)}).{action}')

    def minimise(self):
        """Minimises the pet window as the player would, once the game has settled: a window
        the game activates just then comes back."""
        def minimised():
            if not self.window(PET)['minimized']:
                self.act_on(PET, 'minimize()')
                time.sleep(0.5)
            return self.window(PET)['minimized']
        self.wait(lambda: poll(minimised, 1, 0.5), 10, 'the pet window was not minimised')

    def item_errors(self):
        """JavaScript errors the shell logged since the game started."""
        return [e for e in self.session.js_errors()[self.errors_before:]
                if 'CalendarServer' not in e]

    # --- scenes -------------------------------------------------------------------------------
    def pet_window_up(self, platform):
        w = self.wait(lambda: self.window(PET), 20, f'no pet window "{PET}" within 20 s')
        x11 = platform != 'wayland'
        if w['x11'] != x11:
            self.fail(f'the pet window is {"not " if x11 else ""}an X11 window: {w}')
        # Settled: the splash is gone, and the pet window is the game's only window.
        self.wait(lambda: [v['title'] for v in self.windows()] == [PET], 20,
                  f'the game shows other windows beside the pet window: {self.windows()}')
        return w

    def check_app(self, texts):
        for w in self.windows():
            if w['app'] != ENTRY or w['appName'] != 'Moxikin 2':
                self.fail(f'the window "{w["title"]}" belongs to the app {w["app"]} '
                          f'("{w["appName"]}"), not to {ENTRY} ("Moxikin 2"): {w}')
        dash = self.eval(f'Shell.AppSystem.get_default().lookup_app("{ENTRY}")'
                         '.get_windows().map(w => w.get_title())')
        say(f'  the app {ENTRY} "Moxikin 2" owns the windows {dash}')

    def item_problem(self, texts, status):
        """What is missing from the item as the top bar shows it, or None."""
        state = self.item()
        if not isinstance(state, dict):
            return f'{state} items of the game in the top bar, which has ' + \
                str(self.eval('Object.keys(Main.panel.statusArea)'))
        labels = [m[0] for m in state['menu'] if m]
        missing = [texts[k] for k in ('forward', 'sleep', 'above', 'panel', 'exit')
                   if texts[k] not in labels]
        if not (state['ready'] and state['shown']):
            return f'the item is not shown: {state}'
        if state['status'] != status:
            return f'the item\'s status is {state["status"]}, not {status}'
        if not state['icon']:
            return f'the item shows no icon: {state}'
        # The caption, and the request or the warning after it while one stands.
        if not state['title'].startswith('Rex in Perth'):
            return f'the item is titled "{state["title"]}"'
        if missing:
            return f'the item\'s menu lacks {missing}: {labels}'
        return None

    def check_item(self, texts, status='Active'):
        if poll(lambda: self.item_problem(texts, status) is None, 15, 0.2):
            return self.item()
        self.fail(f'the item in the top bar, after 15 s: {self.item_problem(texts, status)}')

    def check_no_item_errors(self):
        errors = self.item_errors()
        if errors:
            self.fail('the shell logged JavaScript errors while it read the game:\n  ' +
                      '\n  '.join(errors))

    def request_while_minimised(self, texts, danger=False):
        self.minimise()
        say('  the pet window is minimised; waiting for the first request')
        notes = self.wait(self.game_notes, 60,
                          f'no notification from "Moxikin 2" within 60 s; the tray has '
                          f'{self.notes()}')
        note = notes[-1]
        body = texts['danger'] if danger else 'Rex'
        if note['title'] != texts['feed'] or note['body'] != body:
            self.fail(f'the notification says "{note["title"]}" / "{note["body"]}", not '
                      f'"{texts["feed"]}" / "{body}"')
        if danger:
            # Critical: the shell keeps its banner on screen until it is dismissed, where a
            # normal one goes after a few seconds.
            if note['urgency'] != URGENCY_CRITICAL:
                self.fail(f'the warning near death is not critical: {note}')
            time.sleep(6)
            if not any(n['title'] == texts['feed'] and n['body'] == body
                       for n in self.game_notes()):
                self.fail(f'the warning was not kept: {self.notes()}')
            banner = self.eval('Main.messageTray._notification ? '
                               '[Main.messageTray._notification.title, '
                               'Main.messageTray._notification.bannerBodyText] : null')
            say(f'  after 6 s the warning is still in the message tray; the banner on screen: '
                f'{banner}')
        state = self.check_item(texts, 'NeedsAttention')
        tooltip = self.tooltip()
        if tooltip[1].split('\n')[0] != texts['feed']:
            self.fail(f'the item\'s tooltip does not show the request: {tooltip}')
        if danger and texts['danger'] not in tooltip[1]:
            self.fail(f'the item\'s tooltip does not warn: {tooltip}')
        others = [n for n in self.notes() if n not in notes]
        if others:
            say(f'  beside it, the shell\'s own: {others}')
        say(f'  the notification: "{note["title"]}" / "{note["body"]}", urgency '
            f'{note["urgency"]}, resident {note["resident"]}; the item asks for attention; '
            f'the tooltip it serves (GNOME shows none): {tooltip}')
        return note

    def raised(self, what, must):
        """Whether the pet window came to the front, focused, after `what`. Natively on
        Wayland a program may activate its window only with a token from the desktop: where
        GNOME 43 hands none over, the outcome is told, not required, and the shell brings the
        window forward for the scenes that follow."""
        up = poll(lambda: (lambda w: not w['minimized'] and w['focus'])(self.window(PET)), 10,
                  0.2)
        if up:
            top = [t for t, ours in self.eval(f'mox.stack({self.game.pid})') if ours]
            if top[0] != PET:
                self.fail(f'after {what}, the pet window is not the game\'s top window: {top}')
            say(f'  {what} brought the pet window to the front, focused')
            return
        if must:
            self.fail(f'{what} did not bring the pet window to the front, focused: '
                      f'{self.window(PET)}')
        say(f'  NOT RAISED: {what} left the pet window minimised (no activation token)')
        self.act_on(PET, 'activate(global.display.get_current_time_roundtrip())')
        self.wait(lambda: self.window(PET)['focus'], 10, 'the shell did not activate the pet window')

    def click_notification(self, texts, must_raise):
        if not self.eval(f'mox.activateNote({js(texts["feed"])})'):
            self.fail('the notification could not be activated')
        self.raised('the notification\'s click', must_raise)

    def answer(self, texts):
        # The pet window opens with Feed focused: the space bar presses it.
        self.eval('mox.key("space")')
        box = self.wait(lambda: next((w for w in self.windows() if w['title'] != PET), None),
                        10, 'no message after the request was answered')
        self.wait(lambda: not self.game_notes(), 10,
                  f'the notification stayed after the request was answered: {self.notes()}')
        self.check_item(texts, 'Active')
        say(f'  answered: the notification went, the item calmed down; the message box {box}')
        return box

    def close_box(self, box):
        self.eval('mox.key("Return")')
        self.wait(lambda: self.window(box['title']) is None, 10,
                  f'the message box stayed after Return: {self.windows()}')

    def bring_forward_from_menu(self, texts, must_raise):
        self.minimise()
        if not self.eval(f'mox.pick("{ITEM}", {js(texts["forward"])})'):
            self.fail(f'no "{texts["forward"]}" in the item\'s menu: {self.item()}')
        self.raised(f'"{texts["forward"]}" in the item\'s menu', must_raise)

    def click_item(self, must_raise):
        self.minimise()
        self.eval(f'mox.click("{ITEM}")')
        self.raised('a click on the item', must_raise)

    def chosen(self, key):
        """The player's choice as the game keeps it."""
        try:
            with open(f'{self.work}/game-config/moxikin2/choices/moxikin2.ini',
                      encoding='utf-8') as f:
                return f'{key}=true' in f.read().split('\n')
        except OSError:
            return False

    def choose(self, label, key, on=True):
        """Picks a choice in the item's menu, so that it is on (or off)."""
        if self.chosen(key) != on:
            if not self.eval(f'mox.pick("{ITEM}", {js(label)})'):
                self.fail(f'no "{label}" in the item\'s menu: {self.item()}')
        self.wait(lambda: self.chosen(key) == on, 10,
                  f'"{label}" picked in the item\'s menu did not turn the choice '
                  f'{"on" if on else "off"}')

    def keep_above(self, texts):
        other = 'Another window'
        env = self.session.environment()
        env.update(DISPLAY=self.session.display, XAUTHORITY=self.session.xauthority or '',
                   GDK_BACKEND='x11')
        self.session._spawn(['gjs', '-c', OTHER_WINDOW.replace('TITLE', other)],
                            f'{self.session.work}/other.log', env)
        self.wait(lambda: self.eval(f'!!mox.win("{other}")'), 15,
                  f'the other window did not come: {self.session.read("other.log")}')
        self.choose(texts['above'], 'KeepAbove')
        self.wait(lambda: self.window(PET)['above'], 10,
                  'the shell does not keep the pet window above')
        self.eval(f'mox.win("{other}").activate(global.display.get_current_time_roundtrip()), true')
        self.wait(lambda: self.eval(f'mox.win("{other}").has_focus()'), 10,
                  'the other window was not activated')
        order = [t for t, _ in self.eval(f'mox.stack({self.game.pid})') if t in (PET, other)]
        if order != [PET, other]:
            self.fail(f'the active other window is above the pet window: {order}')
        self.shot(f'gnome-{self.args.scene}-above')
        self.choose(texts['above'], 'KeepAbove', False)
        self.wait(lambda: not self.window(PET)['above'], 10,
                  'the pet window stayed above once the choice was unchecked')
        say('  Keep Above: the pet window stayed above the active other window; unchecked, '
            'it did not')
        self.eval(f'mox.win("{other}").delete(global.display.get_current_time_roundtrip()), true')
        self.wait(lambda: self.eval(f'!mox.win("{other}")'), 10, 'the other window stayed')


    def keep_above_explained(self, texts):
        """Natively on Wayland no program may keep its window above: the game says so and
        names the window menu, where GNOME's own "Always on Top" does it."""
        self.act_on(PET, 'activate(global.display.get_current_time_roundtrip())')
        self.eval(f'mox.pick("{ITEM}", {js(texts["above"])})')
        box = self.wait(lambda: next((w for w in self.windows() if w['title'] != PET), None),
                        10, 'no explanation after Keep Above was picked natively on Wayland')
        self.shot(f'gnome-{self.args.scene}-above-explained')
        self.close_box(box)
        entry = self.eval(f'mox.windowMenu({js(PET)}, {js(texts["always on top"])})')
        if not entry:
            self.fail(f'GNOME\'s window menu of the pet window has no "{texts["always on top"]}"')
        self.wait(lambda: self.window(PET)['above'], 10,
                  f'"{texts["always on top"]}" in GNOME\'s window menu did not keep the pet '
                  'window above')
        say(f'  Keep Above natively on Wayland: the game explained ({box["title"]!r}); '
            f'"{texts["always on top"]}" in GNOME\'s window menu keeps the pet window above')
        self.eval(f'mox.win({js(PET)}).unmake_above(), true')
        self.choose(texts['above'], 'KeepAbove', False)


OTHER_WINDOW = '''
imports.gi.versions.Gtk = '3.0';
const Gtk = imports.gi.Gtk;
Gtk.init(null);
const w = new Gtk.Window({title: 'TITLE', default_width: 900, default_height: 700});
w.show_all();
Gtk.main();
'''


def js(text):
    import json
    return json.dumps(text)


def scene_platform(run, platform, name):
    texts = ENGLISH
    run.start_desktop()
    run.start_game(platform)
    run.pet_window_up(platform)
    run.check_app(texts)
    state = run.check_item(texts)
    say(f'  the item: {state}')
    run.shot(f'gnome-{name}-pet')
    run.eval(f'mox.item("{ITEM}")[0].menu.open(false), true')
    run.shot(f'gnome-{name}-menu')
    run.eval(f'mox.item("{ITEM}")[0].menu.close(false), true')
    run.request_while_minimised(texts)
    run.shot(f'gnome-{name}-request')
    x11 = platform != 'wayland'
    run.click_notification(texts, must_raise=x11)
    box = run.answer(texts)
    run.check_app(texts)
    run.shot(f'gnome-{name}-message')
    run.close_box(box)
    run.bring_forward_from_menu(texts, must_raise=x11)
    run.click_item(must_raise=x11)
    if x11:
        run.keep_above(texts)
    else:
        run.keep_above_explained(texts)
    run.check_no_item_errors()
    run.stop_game()
    # Near its death: the request's warning is critical, kept until it is answered.
    run.start_game(platform, neglect=300)
    run.pet_window_up(platform)
    run.request_while_minimised(texts, danger=True)
    run.shot(f'gnome-{name}-danger')
    run.click_notification(texts, must_raise=x11)
    run.close_box(run.answer(texts))
    run.check_no_item_errors()
    run.stop_game()


def german(source):
    """The German texts the game's catalogue gives for the English ones the scenes read."""
    import xml.etree.ElementTree as ET
    catalogue = {}
    for context in ET.parse(f'{source}/translations/moxikin2_de.ts').getroot():
        for message in context.findall('message'):
            catalogue[(context.find('name').text, message.find('source').text)] = \
                message.find('translation').text
    texts = dict(ENGLISH)
    for key, context, english in (
            ('feed', 'NeedTexts', "I'm very hungry!!!"),
            ('thanks', 'CareAnswers', 'Thank you I am full now!!'),
            ('forward', 'PetInPanel', 'Bring %1 Forward'),
            ('sleep', 'PetWindow', "Sleep While I'm Away"),
            ('above', 'PetWindow', 'Keep %1 Above Other Windows'),
            ('panel', 'PetWindow', 'Show %1 In The Panel'),
            ('exit', 'PetInPanel', 'Exit'),
            ('danger', 'DangerWarning',
             '%1 is close to dying of neglect! Answer its requests in time to save it.')):
        translated = catalogue.get((context, english))
        if not translated:
            raise Failure(f'the German catalogue has no "{english}" in {context}')
        texts[key] = translated.replace('%1', 'Rex')
    return texts


def scene_german(run):
    """A German session: the notification and the item's menu speak German."""
    texts = german(run.args.source)
    run.start_desktop()
    run.start_game('wayland', language='de')
    run.pet_window_up('wayland')
    run.check_app(texts)
    say(f'  the item in German: {run.check_item(texts)["menu"]}')
    run.request_while_minimised(texts)
    run.shot('gnome-german-request')
    run.check_no_item_errors()
    run.stop_game()
    run.start_game('wayland', neglect=300, language='de')
    run.pet_window_up('wayland')
    run.request_while_minimised(texts, danger=True)
    run.shot('gnome-german-danger')
    run.check_no_item_errors()
    run.stop_game()


def scene_starts(run, starts):
    """The desktop and the game started again and again: the item stands in the top bar in
    every start, within 15 s of the pet window."""
    seen = 0
    for start in range(1, starts + 1):
        run.start_desktop()
        run.start_game('wayland', speed=1)
        run.pet_window_up('wayland')
        began = time.monotonic()
        shown = poll(lambda: run.item_problem(ENGLISH, 'Active') is None, 15, 0.2)
        if shown:
            seen += 1
            say(f'  start {start}: the item stood in the top bar after '
                f'{time.monotonic() - began:.1f} s')
        else:
            say(f'  start {start}: NO item after 15 s: {run.item_problem(ENGLISH, "Active")}')
            run.shot(f'starts-missed-{start}')
            shutil.copy(f'{run.session.work}/shell.log', f'{run.out}/starts-missed-{start}.log')
        run.check_no_item_errors()
        run.stop_game()
        run.stop_desktop()
    say(f'{starts} starts, the item seen in {seen}')
    if seen != starts:
        run.fail(f'the item stood in the top bar in only {seen} of {starts} starts')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('scene', choices=('wayland', 'xwayland', 'german', 'starts'))
    parser.add_argument('--game', required=True)
    parser.add_argument('--build', required=True)
    parser.add_argument('--source', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--starts', type=int, default=10)
    args = parser.parse_args()
    gnomeshell.enter_namespace()
    gnomeshell.private_mounts(keep=(args.build, args.source, args.out, args.game))
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    # The namespace's own /tmp: whatever is left there goes with it.
    work = '/tmp/gnome-test'
    os.makedirs(work)
    install = subprocess.run(['cmake', '--install', args.build, '--prefix', f'{work}/install/usr'],
                             capture_output=True, text=True)
    if install.returncode != 0:
        print(f'FAIL: cmake --install of the build did not work:\n{install.stdout}{install.stderr}')
        return 1
    run = Run(args, work)
    try:
        if args.scene == 'wayland':
            scene_platform(run, 'wayland', 'wayland')
        elif args.scene == 'xwayland':
            # Where the player chose no platform, the game goes through XWayland on GNOME.
            scene_platform(run, None, 'xwayland')
        elif args.scene == 'german':
            scene_german(run)
        elif args.scene == 'starts':
            scene_starts(run, args.starts)
        say('PASS')
        return 0
    except Exception as e:  # noqa: B902 - whatever went wrong, the desktop's log is shown
        if isinstance(e, Failure):
            print(f'FAIL: {e}')
        else:
            import traceback
            print('FAIL: the test itself failed:')
            traceback.print_exc(file=sys.stdout)
        if run.session:
            try:
                run.shot(f'failed-{args.scene}')
            except Failure:
                pass
            run.stop_game()
            run.stop_desktop()
            print('--- the shell\'s log ---')
            print(open(f'{args.out}/shell.log', encoding='utf-8', errors='replace').read()[-8000:])
        return 1
    finally:
        run.stop_game()
        run.stop_desktop()


if __name__ == '__main__':
    sys.exit(main())
