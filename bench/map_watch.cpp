// Starts a program and waits for its first top-level window to be mapped on the X
// display: prints the milliseconds from the start to the map and the program's peak
// resident memory in KiB, then kills it.
//   map_watch TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch TIMEOUT PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const double timeout = std::atof(argv[1]);
    // A display busy with the previous program's end may refuse a moment.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 40 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display) usleep(50000);
    }
    if (!display) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 2;
    }
    // Top-level windows are the root's children: their maps reach the root's listeners.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (mapped >= 0) break;
        const double left = timeout - std::chrono::duration<double>(Clock::now() - start).count();
        int status = 0;
        if (left <= 0 || waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map_watch: %s mapped no window\n", argv[2]);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.3f %ld\n", mapped, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
