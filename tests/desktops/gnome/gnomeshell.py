# SPDX-License-Identifier: GPL-3.0-or-later
"""GNOME Shell 43 headless on Wayland with XWayland, for one test at a time.

Everything runs inside a mount and process namespace of its own (unshare): a tmpfs over
/run/systemd, so that the shell takes its login manager stand-in; a tmpfs over /run/dbus with a
private system bus; a tmpfs over /tmp for XWayland's sockets and locks. The session bus is
private too and starts only the shell's notification service. The shell runs in a session mode
of the test's own that enables the AppIndicator extension and one that turns on the shell's
unsafe mode, so that the test reads the shell's state through org.gnome.Shell.Eval and takes
screenshots. Mode, extension, and the game's desktop entry and icons live in the test's own
data folder on XDG_DATA_DIRS; nothing is written outside the test's folders. When the
namespace's first process ends, the kernel ends every process in it.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

from gi.repository import Gio, GLib

MODE = 'moxikin-test'
APPINDICATOR = 'ubuntu-appindicators@ubuntu.com'
UNSAFE = 'moxikin-unsafe@tests.moxikin2'
INSIDE = 'MOXIKIN_GNOME_NAMESPACE'
MEMBER = ('<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
          '<allow eavesdrop="true"/><allow own="*"/></policy>')


# What the test reads of the shell, and does in it, as its own players would see and do.
HELPERS = r'''
globalThis.mox = {
    Clutter: imports.gi.Clutter,
    tracker: Shell.WindowTracker.get_default(),
    all() { return global.get_window_actors().map(a => a.meta_window); },
    ofPid(pid) { return mox.all().filter(w => w.get_pid() === pid); },
    win(title) { return mox.all().find(w => w.get_title() === title) || null; },
    describe(w) {
        const app = mox.tracker.get_window_app(w);
        const r = w.get_frame_rect();
        return {title: w.get_title(), app: app ? app.get_id() : null,
            appName: app ? app.get_name() : null, minimized: w.minimized, focus: w.has_focus(),
            above: w.is_above(), x11: w.get_client_type() === Meta.WindowClientType.X11,
            decorated: w.decorated, modal: w.get_window_type() === Meta.WindowType.MODAL_DIALOG,
            transient: !!w.get_transient_for(), wmClass: w.get_wm_class(),
            rect: [r.x, r.y, r.width, r.height]};
    },
    windows(pid) { return mox.ofPid(pid).map(mox.describe); },
    // The game's windows, top of the stack first.
    stack(pid) {
        return global.display.sort_windows_by_stacking(mox.all()).reverse()
            .map(w => [w.get_title(), w.get_pid() === pid]);
    },
    item(id) {
        return Object.entries(Main.panel.statusArea).filter(([k, v]) =>
            k.startsWith('appindicator-') && v && v._indicator && v._indicator.id === id)
            .map(([k, v]) => v);
    },
    itemState(id) {
        const found = mox.item(id);
        if (found.length !== 1)
            return found.length;
        const v = found[0], i = v._indicator;
        return {title: i.title, status: i.status, ready: i.isReady, shown: v.visible && v.mapped,
            accessibleName: v.accessible_name,
            icon: !!(v.icon && v.icon.gicon),
            menu: v.menu._getMenuItems().map(m => m.label ? [m.label.text, m._ornament] : null)};
    },
    notes() {
        return Main.messageTray.getSources().filter(s => s.title !== 'System Information')
            .map(s => ({source: s.title, kind: s.constructor.name,
                notes: s.notifications.map(n => ({title: n.title,
                body: n.bannerBodyText, urgency: n.urgency, resident: n.resident}))}));
    },
    activateNote(title) {
        for (const s of Main.messageTray.getSources()) {
            for (const n of s.notifications) {
                if (n.title === title) {
                    n.activate();
                    return true;
                }
            }
        }
        return false;
    },
    // A key pressed and let go on a keyboard of the test's own, made once the shell is up.
    keyboard: imports.gi.Clutter.get_default_backend().get_default_seat()
        .create_virtual_device(imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE),
    key(name) {
        const keyval = mox.Clutter[`KEY_${name}`];
        mox.keyboard.notify_keyval(GLib.get_monotonic_time(), keyval,
            mox.Clutter.KeyState.PRESSED);
        GLib.timeout_add(GLib.PRIORITY_DEFAULT, 50, () => {
            mox.keyboard.notify_keyval(GLib.get_monotonic_time(), keyval,
                mox.Clutter.KeyState.RELEASED);
            return GLib.SOURCE_REMOVE;
        });
        return true;
    },
    pick(id, label) {
        const found = mox.item(id);
        if (found.length !== 1)
            return false;
        const entry = found[0].menu._getMenuItems().find(m => m.label && m.label.text === label);
        if (!entry)
            return false;
        entry.activate(mox.click_event());
        return true;
    },
    // A click as the pointer gives it, with a time of now: the extension reads its time.
    click_event() {
        const event = mox.Clutter.Event.new(mox.Clutter.EventType.BUTTON_RELEASE);
        event.set_time(global.display.get_current_time_roundtrip());
        return event;
    },
    // GNOME's own window menu of a window, as Alt+Space opens it: picks the entry.
    windowMenu(title, label) {
        const w = mox.win(title);
        const menu = new (imports.ui.windowMenu.WindowMenu)(w, Main.layoutManager.dummyCursor);
        const entry = menu._getMenuItems().find(m => m.label && m.label.text === label);
        if (entry)
            entry.activate(mox.click_event());
        menu.destroy();
        return !!entry;
    },
    click(id) {
        const found = mox.item(id);
        if (found.length !== 1)
            return false;
        found[0]._indicator.open(0, 0, global.display.get_current_time_roundtrip());
        return true;
    },
};
true
'''


class Failure(Exception):
    pass


def enter_namespace():
    """Runs this script again as the first process of a mount and process namespace."""
    if os.environ.get(INSIDE) == str(os.getpid()):
        return
    for tool in ('unshare', 'mount', 'gnome-shell', 'gjs', 'Xwayland', 'dbus-daemon'):
        if not shutil.which(tool):
            print(f'FAIL: {tool} is not installed (tools/packages.txt lists its package)')
            sys.exit(1)
    # The pid of the namespace's first process is 1; the script then knows it is inside.
    env = dict(os.environ, **{INSIDE: '1'})
    command = ['unshare', '--mount', '--pid', '--fork', '--kill-child', '--mount-proc',
               sys.executable] + sys.argv
    status = subprocess.call(command, env=env)
    if status != 0 and os.geteuid() != 0:
        print('FAIL: the desktop runs in a mount namespace of its own (tmpfs over /run/dbus, '
              '/run/systemd and /tmp), which needs root or CAP_SYS_ADMIN; '
              f'this test ran as uid {os.geteuid()}')
    sys.exit(status)


def private_mounts(keep=()):
    """Private /run/systemd, /run/dbus and /tmp. keep: folders the test still needs, such as a
    checkout and its build, which may stand under /tmp; they stay where they are."""
    for folder in ('/run/systemd', '/run/dbus'):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(['mount', '-t', 'tmpfs', '-o', 'mode=755', 'tmpfs', folder], check=True)
    host_tmp = os.open('/tmp', os.O_PATH | os.O_DIRECTORY)
    subprocess.run(['mount', '-t', 'tmpfs', '-o', 'mode=1777', 'tmpfs', '/tmp'], check=True)
    tops = {os.path.relpath(os.path.realpath(folder), '/tmp').split(os.sep)[0] for folder in keep
            if os.path.realpath(folder).startswith('/tmp/')}
    for top in sorted(tops):
        os.makedirs(f'/tmp/{top}')
        # Not canonicalised: the old /tmp is reached through the descriptor alone.
        subprocess.run(['mount', '--no-canonicalize', '--bind',
                        f'/proc/self/fd/{host_tmp}/{top}', f'/tmp/{top}'],
                       check=True, pass_fds=(host_tmp,))
    os.close(host_tmp)
    # XWayland's sockets: mutter insists on a folder that everyone may write to.
    os.mkdir('/tmp/.X11-unix')
    os.chmod('/tmp/.X11-unix', 0o1777)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def poll(what, seconds, step=0.1):
    """Calls what() until it returns something true, for at most `seconds`; returns that."""
    end = time.monotonic() + seconds
    while True:
        result = what()
        if result or time.monotonic() > end:
            return result
        time.sleep(step)


class Session:
    """One GNOME Shell, its buses and its data folder, under work/."""

    def __init__(self, work, install_tree, game, env=None):
        self.work = work
        self.install_tree = install_tree
        self.game = game
        self.extra_env = env or {}
        self.processes = []
        self.bus = None
        self.shell = None

    # --- set-up -------------------------------------------------------------------------
    def _folders(self):
        w = self.work
        shutil.rmtree(w, ignore_errors=True)
        for d in ('home', 'runtime', 'data', 'services', 'bin'):
            os.makedirs(f'{w}/{d}')
        os.chmod(f'{w}/runtime', 0o700)
        write(f'{w}/system.conf', f'''<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=/run/dbus/system_bus_socket</listen>
<auth>EXTERNAL</auth>{MEMBER}</busconfig>
''')
        write(f'{w}/session.conf', f'''<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:path={w}/runtime/bus</listen>
<auth>EXTERNAL</auth><servicedir>{w}/services</servicedir>{MEMBER}</busconfig>
''')
        # The one service the bus starts: the shell's notification service, on gjs.
        shutil.copy('/usr/share/dbus-1/services/org.gnome.Shell.Notifications.service',
                    f'{w}/services/')
        shell = f'{w}/data/gnome-shell'
        write(f'{shell}/modes/{MODE}.json', json.dumps(
            {'parentMode': 'user', 'enabledExtensions': [APPINDICATOR, UNSAFE]}))
        write(f'{shell}/extensions/{UNSAFE}/metadata.json', json.dumps(
            {'uuid': UNSAFE, 'name': 'Unsafe mode for tests', 'shell-version': ['43'],
             'description': 'Lets the test read the shell through Eval and take screenshots'}))
        write(f'{shell}/extensions/{UNSAFE}/extension.js',
              'function init() {}\n'
              'function enable() { global.context.unsafe_mode = true; }\n'
              'function disable() { global.context.unsafe_mode = false; }\n')
        # The game's desktop entry, icons and metainfo, as installed.
        shutil.copytree(f'{self.install_tree}/share', f'{w}/data', dirs_exist_ok=True)
        # GLib lists a desktop entry only where its Exec= program is on the PATH.
        os.symlink(self.game, f'{w}/bin/moxikin2')

    def environment(self):
        w = self.work
        env = {k: v for k, v in os.environ.items()
               if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'XAUTHORITY',
                            'DBUS_SESSION_BUS_ADDRESS', 'XDG_SESSION_ID', 'XDG_SEAT',
                            'XDG_SESSION_TYPE', 'XDG_CURRENT_DESKTOP', INSIDE)}
        env.update({
            'HOME': f'{w}/home', 'XDG_RUNTIME_DIR': f'{w}/runtime',
            'XDG_CONFIG_HOME': f'{w}/home/.config', 'XDG_CACHE_HOME': f'{w}/home/.cache',
            'XDG_DATA_HOME': f'{w}/home/.local/share', 'XDG_STATE_HOME': f'{w}/home/.state',
            'XDG_DATA_DIRS': f'{w}/data:/usr/local/share:/usr/share',
            'DBUS_SESSION_BUS_ADDRESS': f'unix:path={w}/runtime/bus',
            # Settings in memory: dconf would write to the home folder, and its service is
            # not on this bus.
            'GSETTINGS_BACKEND': 'memory',
            'NO_AT_BRIDGE': '1',
            'PATH': f'{w}/bin:' + os.environ.get('PATH', '/usr/bin:/bin'),
        })
        env.update(self.extra_env)
        return env

    def _spawn(self, command, log, env=None):
        out = open(log, 'wb')
        process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT,
                                   env=env or self.environment(), start_new_session=True)
        out.close()
        self.processes.append(process)
        return process

    def start(self):
        self._folders()
        w = self.work
        self._spawn(['dbus-daemon', f'--config-file={w}/system.conf', '--nofork'],
                    f'{w}/system-bus.log')
        bus = self._spawn(['dbus-daemon', f'--config-file={w}/session.conf', '--nofork'],
                          f'{w}/session-bus.log')
        if not poll(lambda: os.path.exists(f'{w}/runtime/bus') or bus.poll() is not None, 10) \
                or bus.poll() is not None:
            raise Failure(f'the session bus did not start:\n{self.read("session-bus.log")}')
        self.bus = Gio.DBusConnection.new_for_address_sync(
            f'unix:path={w}/runtime/bus',
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.shell = self._spawn(['gnome-shell', '--headless', '--wayland', '--virtual-monitor',
                                  '1280x1024', f'--mode={MODE}'], f'{w}/shell.log')
        ready = poll(self._ready, 45, 0.25)
        if not ready:
            state = 'ended' if self.shell.poll() is not None else 'still runs'
            raise Failure(f'GNOME Shell did not come up within 45 s (it {state}); its log:\n'
                          + self.read('shell.log'))
        self.display = self.eval('GLib.getenv("DISPLAY")')
        self.wayland_display = self.eval('GLib.getenv("WAYLAND_DISPLAY")') or 'wayland-0'
        self.xauthority = self.eval('GLib.getenv("XAUTHORITY")')
        self.eval(HELPERS)
        self.settle()

    def settle(self):
        """The desktop as a player finds it after logging in: no overview, and none of the
        shell's own notices about the test's session (root, unsafe mode) in the way."""
        def settled():
            return self.eval('Main.overview.hide(), Main.messageTray.getSources()'
                             '.filter(s => s.title === "System Information")'
                             '.forEach(s => s.destroy()), !Main.overview.visible && '
                             '!Main.overview.animationInProgress')
        if not poll(settled, 10, 0.2):
            raise Failure('the shell\'s overview did not close')

    def _ready(self):
        if self.shell.poll() is not None:
            return True
        try:
            return self.eval('!Main.layoutManager._startingUp && global.context.unsafe_mode && '
                             '!!GLib.getenv("DISPLAY")')
        except Failure:
            return False

    def read(self, name):
        try:
            with open(f'{self.work}/{name}', encoding='utf-8', errors='replace') as f:
                return f.read()
        except OSError as e:
            return f'({e})'

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes = []
        self.bus = None

    # --- reading the shell -----------------------------------------------------------------
    def call(self, name, path, interface, method, args=None, reply=None, timeout=10000):
        try:
            result = self.bus.call_sync(name, path, interface, method, args,
                                        GLib.VariantType(reply) if reply else None,
                                        Gio.DBusCallFlags.NO_AUTO_START, timeout, None)
        except GLib.Error as e:
            raise Failure(f'{name} {method}: {e.message}') from None
        return result.unpack() if result else None

    def eval(self, code):
        """The value of a JavaScript expression in the shell, through JSON."""
        ok, text = self.call('org.gnome.Shell', '/org/gnome/Shell', 'org.gnome.Shell', 'Eval',
                             GLib.Variant('(s)', (code,)), '(bs)')
        if not ok:
            raise Failure(f'Eval failed: {text}\n  code: {code}')
        return json.loads(text) if text else None

    def screenshot(self, path):
        ok, _ = self.call('org.gnome.Shell', '/org/gnome/Shell/Screenshot',
                          'org.gnome.Shell.Screenshot', 'Screenshot',
                          GLib.Variant('(bbs)', (False, False, path)), '(bs)')
        if not ok:
            raise Failure(f'the shell took no screenshot to {path}')

    def has_name(self, name):
        return self.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                         'NameHasOwner', GLib.Variant('(s)', (name,)), '(b)')[0]

    def js_errors(self):
        """The JavaScript errors the shell logged."""
        lines = self.read('shell.log').splitlines()
        return [line for i, line in enumerate(lines) if 'JS ERROR' in line or 'JS WARNING' in line]
