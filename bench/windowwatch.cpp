// SPDX-License-Identifier: GPL-3.0-or-later
// windowwatch [--timeout SECONDS] [--keep] TITLE -- COMMAND [ARG...]
// Starts COMMAND and, as soon as a top-level window titled TITLE is mapped on the X display,
// prints the milliseconds since the start and the command's process id. The X server tells
// us of the map as it happens, so no polling interval blurs the figure. Without --keep the
// command is then ended. Exits 1 when the command ends first or the time runs out.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Windows vanish between an event and our question about them; that is no error here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

std::string titleOf(Display *display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data && type == utf8) {
        title.assign(reinterpret_cast<char *>(data), count);
    } else {
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    if (data)
        XFree(data);
    return title;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: windowwatch [--timeout SECONDS] [--keep] TITLE -- COMMAND [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    double timeoutMs = 30000;
    bool keep = false;
    int arg = 1;
    for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0 && argv[arg][2]; ++arg) {
        if (!std::strcmp(argv[arg], "--keep"))
            keep = true;
        else if (!std::strcmp(argv[arg], "--timeout") && arg + 1 < argc)
            timeoutMs = std::atof(argv[++arg]) * 1000.0;
        else
            return usage();
    }
    if (arg + 2 >= argc || std::strcmp(argv[arg + 1], "--") != 0)
        return usage();
    const std::string wanted = argv[arg];
    char **command = argv + arg + 2;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "windowwatch: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        // Our output is the measurement, read to its end by the caller: a program that stays
        // open (--keep) must not hold it.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDOUT_FILENO);
        execvp(command[0], command);
        std::perror("windowwatch: exec");
        _exit(127);
    }

    std::set<Window> mapped;
    bool found = false;
    while (!found) {
        while (!found && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window candidate = None;
            if (event.type == CreateNotify) {
                XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
            } else if (event.type == MapNotify && event.xmap.event == root) {
                mapped.insert(event.xmap.window);
                candidate = event.xmap.window;
            } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
                mapped.erase(event.type == UnmapNotify ? event.xunmap.window
                                                       : event.xdestroywindow.window);
            } else if (event.type == PropertyNotify && mapped.count(event.xproperty.window)) {
                candidate = event.xproperty.window;
            }
            if (candidate != None && titleOf(display, candidate) == wanted)
                found = true;
        }
        if (found)
            break;
        const double elapsed = nowMs() - start;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "windowwatch: the command ended before \"%s\" was shown\n",
                         wanted.c_str());
            return 1;
        }
        if (elapsed > timeoutMs) {
            std::fprintf(stderr, "windowwatch: no window \"%s\" within %.0f ms\n", wanted.c_str(),
                         timeoutMs);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }

    std::printf("%.1f %d\n", nowMs() - start, int(child));
    std::fflush(stdout);
    if (!keep) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(display);
    return 0;
}
