# SPDX-License-Identifier: GPL-3.0-or-later
"""KDE Plasma 5.27, headless, on private buses, and what it says about the windows, the
panel and the notifications: the harness of the Plasma tests. It runs as the first process of
its own PID and mount namespaces (plasma.sh starts it so), so that every process started for
the session ends with it."""
import json
import socket as socketlib
import struct
import zlib
import os
import shutil
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

sys.path.insert(1, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from returningpet import write_returning_pet  # noqa: E402


class Failure(Exception):
    pass


def pump():
    """Lets the signals that arrived on the buses reach their handlers."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def within(seconds, probe, interval=0.1):
    """Polls probe until it returns something true, for at most `seconds`; returns its last
    result."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = probe()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(interval)


class Bus:
    def __init__(self, address):
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def call(self, name, path, interface, method, signature=None, args=(), reply=None,
             timeout_ms=10000, fds=None):
        parameters = GLib.Variant(signature, tuple(args)) if signature else None
        if fds is not None:
            result, _ = self.connection.call_with_unix_fd_list_sync(
                name, path, interface, method, parameters,
                GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                timeout_ms, fds, None)
        else:
            result = self.connection.call_sync(
                name, path, interface, method, parameters,
                GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                timeout_ms, None)
        return result.unpack() if result is not None else None

    def try_call(self, *args, **kwargs):
        try:
            return self.call(*args, **kwargs)
        except GLib.Error:
            return None

    def names(self):
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "ListNames", reply="(as)")[0]

    def owner_pid(self, name):
        result = self.try_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "GetConnectionUnixProcessID", "(s)",
                               (name,), "(u)")
        return result[0] if result else None

    def property(self, name, path, interface, prop):
        result = self.try_call(name, path, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                               (interface, prop), "(v)")
        return result[0] if result else None


class Plasma:
    """kwin_wayland --virtual with XWayland, kded5 and plasmashell on a session bus and a
    system bus of their own, with a home of their own under `work`."""

    def __init__(self, work, width=1280, height=800):
        self.work = work
        self.width, self.height = width, height
        self.processes = {}
        self.logs = {}
        self.env = None
        self.session = None
        self.system = None
        self.display = None
        self.data_dirs = None

    def log_path(self, name):
        return os.path.join(self.work, name + ".log")

    def spawn(self, name, argv, env=None, **kwargs):
        log = open(self.log_path(name), "ab")
        process = subprocess.Popen(argv, env=env or self.env, stdout=log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, **kwargs)
        self.processes[name] = process
        return process

    def log(self, name):
        try:
            with open(self.log_path(name), errors="replace") as file:
                return file.read()
        except OSError:
            return ""

    def failed(self, what, *logs):
        text = [f"{what}"]
        for name in logs:
            text.append(f"----- {name}.log -----\n{self.log(name)[-20000:]}")
        raise Failure("\n".join(text))

    def start_buses(self):
        # A system bus of its own: nothing of the machine's (logind, a real session) is seen.
        subprocess.run(["mount", "-t", "tmpfs", "tmpfs", "/run/dbus"], check=True)
        os.chmod("/run/dbus", 0o755)
        self.spawn("system-bus", ["dbus-daemon", "--system", "--nofork", "--nopidfile"],
                   env=dict(os.environ))
        if not within(10, lambda: os.path.exists("/run/dbus/system_bus_socket")):
            self.failed("the system bus did not start", "system-bus")
        address = "unix:path=" + os.path.join(self.env["XDG_RUNTIME_DIR"], "bus")
        self.spawn("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--address=" + address])
        if not within(10, lambda: os.path.exists(address[len("unix:path="):])):
            self.failed("the session bus did not start", "session-bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.session = Bus(address)
        self.system = Bus("unix:path=/run/dbus/system_bus_socket")

    def start(self, data_dirs):
        os.makedirs(self.work, exist_ok=True)
        folders = {}
        for name in ("home", "config", "data", "cache", "runtime", "bin"):
            folders[name] = os.path.join(self.work, name)
            os.makedirs(folders[name], exist_ok=True)
        os.chmod(folders["runtime"], 0o700)
        self.data_dirs = data_dirs
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": folders["home"],
            "XDG_CONFIG_HOME": folders["config"],
            "XDG_DATA_HOME": folders["data"],
            "XDG_CACHE_HOME": folders["cache"],
            "XDG_RUNTIME_DIR": folders["runtime"],
            "XDG_DATA_DIRS": ":".join(data_dirs + ["/usr/local/share", "/usr/share"]),
            "XDG_CURRENT_DESKTOP": "KDE",
            "XDG_SESSION_TYPE": "wayland",
            "XDG_SESSION_DESKTOP": "KDE",
            "KDE_FULL_SESSION": "true",
            "KDE_SESSION_VERSION": "5",
            "LANG": "C.UTF-8",
            # KWin's screenshots are otherwise for programs that it knows by their desktop
            # entries.
            "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1",
            "QT_LOGGING_RULES": "kwin_scripting.debug=true",
        }
        if "LANGUAGE" in os.environ:
            self.env["LANGUAGE"] = os.environ["LANGUAGE"]
        self.start_buses()
        # KWin lends its fake input to the programs whose desktop entries ask for it: this
        # harness's clicks, from an entry in its own data folder, named as Debian's entry of
        # the interpreter is so that KWin finds this one, first on XDG_DATA_DIRS, in its place.
        interpreter = os.path.realpath(sys.executable)
        harness = os.path.join(data_dirs[0], "applications",
                               os.path.basename(interpreter) + ".desktop")
        os.makedirs(os.path.dirname(harness), exist_ok=True)
        with open(harness, "w") as file:
            file.write("[Desktop Entry]\nType=Application\nName=Moxikin 2 Plasma harness\n"
                       f"Exec={interpreter}\n"
                       "X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n")
        # KDE's service cache, as a session's start builds it: KWin trusts plasmashell, with the
        # activation tokens it hands over, only where its desktop entry is found there.
        if subprocess.run(["kbuildsycoca5", "--noincremental"], env=self.env,
                          stdout=open(self.log_path("kbuildsycoca5"), "ab"),
                          stderr=subprocess.STDOUT).returncode != 0:
            self.failed("kbuildsycoca5 failed", "kbuildsycoca5")
        # The container cannot grant kwin_wayland's file capabilities: a copy without them.
        kwin = os.path.join(folders["bin"], "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", kwin)
        self.spawn("kwin", [kwin, "--virtual", "--xwayland", "--width", str(self.width), "--height",
                            str(self.height), "--socket", "wayland-plasma"])
        socket = os.path.join(folders["runtime"], "wayland-plasma")
        if not within(20, lambda: os.path.exists(socket) and "org.kde.KWin" in self.session.names()):
            self.failed("kwin_wayland did not start", "kwin")
        self.env["WAYLAND_DISPLAY"] = "wayland-plasma"
        self.env["QT_QPA_PLATFORM"] = "wayland"
        self.display = within(20, self.xwayland_display)
        if not self.display:
            self.failed("KWin started no XWayland", "kwin")
        self.env["DISPLAY"] = self.display
        # Services the bus starts on demand (kactivitymanagerd) find the compositor.
        subprocess.run(["dbus-update-activation-environment"] + sorted(self.env), env=self.env,
                       check=True)
        # plasmashell gives up loading its shell where the activity manager is not yet there:
        # it starts first, as a Plasma session starts it.
        self.spawn("kactivitymanagerd", ["/usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd"])
        if not within(20, lambda: "org.kde.ActivityManager" in self.session.names()):
            self.failed("kactivitymanagerd did not start", "kactivitymanagerd")
        self.spawn("kded5", ["kded5"])
        if not within(20, lambda: "org.kde.kded5" in self.session.names()):
            self.failed("kded5 did not start", "kded5")
        self.spawn("plasmashell", ["plasmashell", "--no-respawn"])
        plasmashell = self.processes["plasmashell"].pid
        if not within(60, lambda: self.session.owner_pid("org.freedesktop.Notifications")
                      == plasmashell):
            self.failed("plasmashell does not serve org.freedesktop.Notifications",
                        "plasmashell", "kwin")
        if not within(30, self.tray_host_registered):
            self.failed("no StatusNotifierItem host registered with the watcher",
                        "plasmashell", "kded5")

    def xwayland_display(self):
        kwin = self.processes["kwin"].pid
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as file:
                    parent = int(file.read().rsplit(")", 1)[1].split()[1])
                with open(f"/proc/{entry}/cmdline", "rb") as file:
                    argv = file.read().split(b"\0")
            except (OSError, ValueError, IndexError):
                continue
            if parent == kwin and argv[0].endswith(b"Xwayland") and len(argv) > 1 \
                    and argv[1].startswith(b":"):
                display = argv[1].decode()
                if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                    return display
        return None

    def tray_host_registered(self):
        return self.session.property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                     "org.kde.StatusNotifierWatcher",
                                     "IsStatusNotifierHostRegistered")

    def stop(self):
        for name in reversed(list(self.processes)):
            process = self.processes[name]
            if process.poll() is None:
                process.terminate()
        for process in self.processes.values():
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    # KWin's scripting: a script's print() lands in KWin's log, one line per call, behind a
    # mark of this harness so that each run's answer is found.
    def kwin_script(self, body, timeout=10):
        self.script_count = getattr(self, "script_count", 0) + 1
        mark = f"moxikin-probe-{self.script_count}"
        path = os.path.join(self.work, mark + ".js")
        with open(path, "w") as file:
            file.write(f"print('{mark} ' + JSON.stringify((function() {{\n{body}\n}})()));\n")
        script = self.session.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                                   "loadScript", "(ss)", (path, mark), "(i)")[0]
        if script < 0:
            raise Failure(f"KWin did not load the script {path}")
        self.session.call("org.kde.KWin", f"/{script}", "org.kde.kwin.Script",
                          "run")

        def answer():
            for line in self.log("kwin").splitlines():
                at = line.find(mark + " ")
                if at >= 0:
                    return line[at + len(mark) + 1:]
            return None
        text = within(timeout, answer)
        self.session.try_call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                              "unloadScript", "(s)", (mark,))
        if text is None:
            errors = [line for line in self.log("kwin").splitlines() if "script" in line.lower()]
            raise Failure(f"KWin's script gave no answer:\n{body}\n" + "\n".join(errors[-10:]))
        return json.loads(text)


def install_entry(build, prefix):
    """The game's desktop entry, icons and metainfo installed as `cmake --install` puts them,
    under prefix/share, where a session with that folder on XDG_DATA_DIRS finds them."""
    install = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                             capture_output=True, text=True)
    if install.returncode != 0:
        raise RuntimeError(f"cmake --install of the build did not work:\n{install.stdout}"
                           f"{install.stderr}")
    shutil.copy("/usr/share/icons/hicolor/index.theme",
                os.path.join(prefix, "share", "icons", "hicolor"))


class Game:
    """The real game, on a returning pet's record of its own, shown in the panel, its clock
    sped up `pace` times (libfaketime) so that the pet's first request, 4 min 5 s after the
    start, comes within seconds."""

    def __init__(self, plasma, program, name, platform, neglect=1, pace=20, choices=None,
                 language=None):
        self.plasma = plasma
        self.name = name
        self.config = os.path.join(plasma.work, name, "config")
        self.choices = write_returning_pet(self.config, neglect, ["intCounter5=1"], choices)
        env = dict(plasma.env)
        env.update({"XDG_CONFIG_HOME": self.config, "QT_QPA_PLATFORM": platform,
                    "QT_QPA_FONTDIR": os.environ.get("QT_QPA_FONTDIR", ""),
                    "LANGUAGE": language or os.environ.get("LANGUAGE", "en"),
                    "LD_PRELOAD": "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                    "FAKETIME": f"+0 x{pace}", "FAKETIME_DONT_RESET": "1",
                    # Its buttons pressed as a screen reader presses them.
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        if not env["QT_QPA_FONTDIR"]:
            del env["QT_QPA_FONTDIR"]
        self.process = plasma.spawn(name, [program], env=env)
        self.pid = self.process.pid


class FakeInput:
    """A pointer of KWin's fake input (org_kde_kwin_fake_input), spoken on the Wayland
    socket directly: the clicks a player makes on what only Plasma draws."""

    def __init__(self, path):
        self.sock = socketlib.socket(socketlib.AF_UNIX, socketlib.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 2
        registry = self.new_id()
        self.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        globals_ = {}
        for sender, opcode, body in self.roundtrip():
            if sender == registry and opcode == 0:
                name, = struct.unpack_from("<I", body)
                interface, at = self.string(body, 4)
                globals_[interface] = (name, struct.unpack_from("<I", body, at)[0])
        if "org_kde_kwin_fake_input" not in globals_:
            raise Failure("KWin offers no org_kde_kwin_fake_input: " + ", ".join(globals_))
        name, version = globals_["org_kde_kwin_fake_input"]
        self.device = self.new_id()
        self.send(registry, 0, struct.pack("<I", name) + self.pack("org_kde_kwin_fake_input")
                  + struct.pack("<II", min(version, 4), self.device))
        self.send(self.device, 0, self.pack("Moxikin 2 tests") + self.pack("a player's clicks"))
        self.roundtrip()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    @staticmethod
    def pack(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    @staticmethod
    def string(body, at):
        length, = struct.unpack_from("<I", body, at)
        text = body[at + 4:at + 4 + length - 1].decode()
        return text, at + 4 + length + (-length % 4)

    def send(self, sender, opcode, body=b""):
        self.sock.sendall(struct.pack("<II", sender, (8 + len(body)) << 16 | opcode) + body)

    def roundtrip(self):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        events = []
        while True:
            while len(self.buffer) < 8:
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise Failure("KWin closed the fake input's connection")
                self.buffer += chunk
            sender, word = struct.unpack_from("<II", self.buffer)
            size = word >> 16
            while len(self.buffer) < size:
                self.buffer += self.sock.recv(65536)
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if sender == 1 and word & 0xFFFF == 0:
                raise Failure(f"KWin refused the fake input: {body!r}")
            if sender == callback:
                return events
            events.append((sender, word & 0xFFFF, body))

    def move(self, x, y):
        self.send(self.device, 9, struct.pack("<ii", int(x * 256), int(y * 256)))
        self.roundtrip()  # pointer_motion_absolute

    def click(self, x, y, button=0x110):
        self.move(x, y)
        time.sleep(0.2)
        self.send(self.device, 2, struct.pack("<II", button, 1))
        self.roundtrip()
        time.sleep(0.1)
        self.send(self.device, 2, struct.pack("<II", button, 0))
        self.roundtrip()

    def close(self):
        self.sock.close()


class Monitor:
    """Every message on the session bus, as dbus-monitor sees it: what the game asks of Plasma
    and what Plasma asks of the game."""

    def __init__(self, address):
        self.messages = []
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.Monitoring", "BecomeMonitor",
                                  GLib.Variant("(asu)", ([], 0)), None, Gio.DBusCallFlags.NONE,
                                  5000, None)
        self.connection.add_filter(self.keep)

    def keep(self, connection, message, incoming):
        if incoming:
            body = message.get_body()
            self.messages.append({
                "type": message.get_message_type().value_nick,
                "sender": message.get_sender(), "destination": message.get_destination(),
                "path": message.get_path(), "interface": message.get_interface(),
                "member": message.get_member(), "serial": message.get_serial(),
                "reply_serial": message.get_reply_serial(),
                "error": message.get_error_name(),
                "body": body.unpack() if body is not None else ()})
        return None

    def find(self, **match):
        return [m for m in list(self.messages) if all(m.get(k) == v for k, v in match.items())]

    def reply_to(self, call):
        for m in list(self.messages):
            if m["reply_serial"] == call["serial"] and m["destination"] == call["sender"]:
                return m
        return None


def write_png(path, width, height, rows):
    """rows: RGBA bytes, row after row."""
    raw = b"".join(b"\0" + rows[y * width * 4:(y + 1) * width * 4] for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height,
                                                                      8, 6, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def screenshot(plasma, path, area=None):
    """The screen, or an area of it (x, y, width, height), as KWin composes it, to a PNG."""
    x, y, width, height = area or (0, 0, plasma.width, plasma.height)
    reading, writing = os.pipe()
    chunks = []
    reader = threading.Thread(target=lambda: chunks.extend(iter(
        lambda: os.read(reading, 1 << 20), b"")))
    reader.start()
    fds = Gio.UnixFDList.new()
    handle = fds.append(writing)
    os.close(writing)
    try:
        meta = plasma.session.call(
            "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
            "CaptureArea", "(iiuua{sv}h)",
            (x, y, width, height, {"native-resolution": GLib.Variant("b", True)}, handle),
            "(a{sv})", fds=fds)[0]
    finally:
        fds = None
        reader.join(20)
        os.close(reading)
    data = b"".join(chunks)
    w, h, stride = meta["width"], meta["height"], meta["stride"]
    if len(data) < stride * h:
        raise Failure(f"KWin's screenshot was cut short: {len(data)} of {stride * h} bytes")
    rows = bytearray()
    for row in range(h):
        line = data[row * stride:row * stride + w * 4]
        # QImage's 32-bit formats lie in memory as B, G, R, A.
        pixels = bytearray(line)
        pixels[0::4], pixels[2::4] = line[2::4], line[0::4]
        rows += pixels
    write_png(path, w, h, bytes(rows))
    return w, h, bytes(rows)


def windows(plasma):
    """Every window KWin manages, as its scripting sees it, bottom of the stack first."""
    return plasma.kwin_script("""
        return workspace.clientList().map(function(w) { return {
            caption: w.caption, resourceClass: w.resourceClass, resourceName: w.resourceName,
            desktopFileName: w.desktopFileName, pid: w.pid, stack: w.stackingOrder,
            active: w.active, minimized: w.minimized, keepAbove: w.keepAbove,
            notification: !!(w.notification || w.criticalNotification),
            critical: !!w.criticalNotification, dialog: w.dialog, normal: w.normalWindow,
            noBorder: w.noBorder, dock: w.dock,
            frame: [w.frameGeometry.x, w.frameGeometry.y, w.frameGeometry.width,
                    w.frameGeometry.height],
            internalId: String(w.internalId)}; });""")


def act_on_window(plasma, pid, caption, action):
    """Runs `action` (JavaScript on `w`) on the windows of pid whose caption is `caption`."""
    return plasma.kwin_script(f"""
        var done = 0;
        workspace.clientList().forEach(function(w) {{
            if (w.pid == {int(pid)} && w.caption == {json.dumps(caption)}) {{ {action}; done++; }}
        }});
        return done;""")


class TrayItem:
    """The game's StatusNotifierItem as Plasma's tray reads it."""

    def __init__(self, plasma, registration):
        self.plasma = plasma
        self.name, _, path = registration.partition("/")
        self.path = "/" + path

    def get(self, prop):
        return self.plasma.session.property(self.name, self.path, "org.kde.StatusNotifierItem",
                                            prop)

    def all(self):
        result = self.plasma.session.try_call(
            self.name, self.path, "org.freedesktop.DBus.Properties", "GetAll", "(s)",
            ("org.kde.StatusNotifierItem",), "(a{sv})")
        return result[0] if result else None

    def menu_layout(self):
        menu = self.get("Menu")
        layout = self.plasma.session.call(self.name, menu, "com.canonical.dbusmenu", "GetLayout",
                                          "(iias)", (0, -1, []), "(u(ia{sv}av))")[1]
        entries = []
        for child in layout[2]:
            ident, props, _ = child
            entries.append({"id": ident, **props})
        return menu, entries

    def menu_click(self, ident):
        menu = self.get("Menu")
        self.plasma.session.call(self.name, menu, "com.canonical.dbusmenu", "Event", "(isvu)",
                                 (ident, "clicked", GLib.Variant("s", ""), 0))


def tray_items(plasma):
    return plasma.session.property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                   "org.kde.StatusNotifierWatcher",
                                   "RegisteredStatusNotifierItems") or []


def translation(source_folder, language, english):
    """The catalogue's translation of an English text, as the game's catalogue has it."""
    import xml.etree.ElementTree as ElementTree
    tree = ElementTree.parse(os.path.join(source_folder, "translations",
                                          f"moxikin2_{language}.ts"))
    for message in tree.iter("message"):
        if message.findtext("source") == english:
            text = message.find("translation")
            if text is not None and text.text and text.get("type") not in ("unfinished",
                                                                           "vanished",
                                                                           "obsolete"):
                return text.text
    raise Failure(f"no {language} translation of {english!r}")
