// Starts a program and measures, from just before its process is created to
// the moment the X server maps its window of a given caption, the start-up
// time with the server's own event as the clock's stop; then the process's
// peak resident memory (VmHWM) after a settling pause, and kills it.
//
//   bench_startup_probe <caption> <settle-ms> <program> [arguments...]
//
// Prints "<milliseconds> <peak kB>" on success. The window manager may
// reparent the window: the probe watches every new top-level window itself,
// so the map is seen wherever the window ends up.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1.0e6;
}

long PeakKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return kb;
}

// Ignores errors about windows that vanished between an event and a query.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

bool IsTarget(Display *display, Window window, pid_t pid, const char *caption)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    bool samePid = false;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        samePid = format == 32 && count == 1 && pid_t(*reinterpret_cast<unsigned long *>(data)) == pid;
        XFree(data);
    }
    if (!samePid)
        return false;
    XTextProperty name{};
    bool sameName = false;
    if (XGetWMName(display, window, &name) && name.value) {
        sameName = std::strcmp(reinterpret_cast<const char *>(name.value), caption) == 0;
        XFree(name.value);
    }
    return sameName;
}

void Watch(Display *display, Window window)
{
    XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <caption> <settle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const char *caption = argv[1];
    const int settleMs = std::atoi(argv[2]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }

    double mapped = -1;
    const double deadline = start + 30000;
    while (mapped < 0 && NowMs() < deadline) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 5);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "the program ended before mapping its window\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double when = NowMs();
        switch (event.type) {
        case CreateNotify:
            // Watch the new window's own map, then look whether it was
            // mapped before the watch began.
            Watch(display, event.xcreatewindow.window);
            {
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display, event.xcreatewindow.window, &attributes)
                    && attributes.map_state != IsUnmapped
                    && IsTarget(display, event.xcreatewindow.window, pid, caption))
                    mapped = NowMs();
            }
            break;
        case MapNotify:
            if (IsTarget(display, event.xmap.window, pid, caption))
                mapped = when;
            break;
        default:
            break;
        }
    }
    if (mapped < 0) {
        std::fprintf(stderr, "no window \"%s\" within 30 s\n", caption);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    // The first paint follows the map; the peak is read once it is done.
    usleep(useconds_t(settleMs) * 1000);
    const long peak = PeakKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.3f %ld\n", mapped - start, peak);
    return 0;
}
