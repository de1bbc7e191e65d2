// first_frame_probe: time from exec to a program's first window frame on an X
// display, the same way for any program: the first top-level window of at
// least the given size to be mapped, then the first moment its pixels are not
// all one colour (the first frame drawn into it). Each run's program is ended
// once that frame shows.
//
//   first_frame_probe [-n RUNS] [-w WARMUP] [-s WxH] [-t SECONDS] -- COMMAND [ARG ...] [--vs OTHER [ARG ...]]
//
// Prints one line per run (map and frame in ms after exec) and the medians; with
// --vs the two commands run in turn, A B A B ..., and the ratio A/B of each pair's
// frames is given too, so a pair holds when the machine's speed drifts.
// PROBE_SHOT=FILE.ppm keeps the last frame that counted; PROBE_SHOW_OUTPUT=1 lets
// the programs print.

#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int cmpDouble(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, cmpDouble);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

static int ignoreXErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

// Writes the window's pixels as a PPM picture (PROBE_SHOT), to see what counted as the first frame.
static void savePpm(XImage* img, int width, int height) {
    const char* path = getenv("PROBE_SHOT");
    FILE* f = path ? fopen(path, "wb") : NULL;
    if (!f) return;
    fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            const unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
            fwrite(rgb, 1, 3, f);
        }
    fclose(f);
}

// 1 when the window holds more than one colour (something was drawn), 0 when
// not yet, -1 when it is gone (a program may replace its first window).
static int drawn(Display* d, Window w, int width, int height) {
    XImage* img = XGetImage(d, w, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!img) return -1;
    int seen = 0;
    const unsigned long first = XGetPixel(img, 0, 0);
    // Every 7th pixel of every 5th row: a frame of ours or a menu differs there at once.
    for (int y = 0; y < height && !seen; y += 5)
        for (int x = (y / 5) % 7; x < width; x += 7)
            if (XGetPixel(img, x, y) != first) {
                seen = 1;
                break;
            }
    if (seen) savePpm(img, width, height);
    XDestroyImage(img);
    return seen;
}

static void endChild(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

// One run: returns 0 and fills map/frame (ms after exec), or -1 on a timeout.
static int runOnce(Display* d, char** cmd, int minW, int minH, double timeoutMs, double* mapMs, double* frameMs) {
    Window root = DefaultRootWindow(d);
    XSync(d, True); // drop what earlier runs left
    const double t0 = nowMs();
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        setpgid(0, 0);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0 && !getenv("PROBE_SHOW_OUTPUT")) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execvp(cmd[0], cmd);
        _exit(127);
    }
    setpgid(pid, pid);
    Window win = 0;
    int width = 0, height = 0, ok = -1;
    while (nowMs() - t0 < timeoutMs) {
        if (!win) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type != MapNotify || e.xmap.event != root || win) continue;
                XWindowAttributes a;
                if (!XGetWindowAttributes(d, e.xmap.window, &a)) continue;
                if (a.width < minW || a.height < minH) continue;
                win = e.xmap.window;
                width = a.width;
                height = a.height;
                if (*mapMs == 0) *mapMs = nowMs() - t0;  // the first map counts
            }
            if (!win) {
                usleep(500);
                continue;
            }
        }
        const int seen = drawn(d, win, width, height);
        if (seen > 0) {
            *frameMs = nowMs() - t0;
            ok = 0;
            break;
        }
        if (seen < 0) {  // replaced: the next window mapped is the one to watch
            win = 0;
            continue;
        }
        usleep(1000);
        XWindowAttributes a;
        if (XGetWindowAttributes(d, win, &a)) {
            width = a.width;
            height = a.height;
        }
    }
    endChild(pid);
    return ok;
}

struct Series {
    char** cmd;
    double maps[100], frames[100];
    int counted;
};

static void report(const char* name, struct Series* s) {
    double sorted[100];
    memcpy(sorted, s->frames, sizeof(double) * (size_t)s->counted);
    qsort(sorted, (size_t)s->counted, sizeof(double), cmpDouble);
    printf("%s: median of %d: map %.1f ms, first frame %.1f ms (min %.1f, max %.1f)\n", name, s->counted,
           median(s->maps, s->counted), median(sorted, s->counted), sorted[0], sorted[s->counted - 1]);
}

int main(int argc, char** argv) {
    int runs = 5, warmup = 1, minW = 200, minH = 200;
    double timeoutS = 20;
    int opt;
    while ((opt = getopt(argc, argv, "n:w:s:t:")) != -1) {
        if (opt == 'n') runs = atoi(optarg);
        else if (opt == 'w') warmup = atoi(optarg);
        else if (opt == 's') sscanf(optarg, "%dx%d", &minW, &minH);
        else if (opt == 't') timeoutS = atof(optarg);
        else return 2;
    }
    if (optind >= argc || runs < 1 || runs > 100 || warmup < 0) {
        fprintf(stderr, "usage: first_frame_probe [-n RUNS] [-w WARMUP] [-s WxH] [-t SECONDS] -- COMMAND [ARG ...] "
                        "[--vs OTHER [ARG ...]]\n");
        return 2;
    }
    static struct Series series[2];
    int kinds = 1;
    series[0].cmd = argv + optind;
    for (int i = optind; i < argc; ++i)
        if (strcmp(argv[i], "--vs") == 0) {
            argv[i] = NULL;
            if (i + 1 >= argc) return 2;
            series[1].cmd = argv + i + 1;
            kinds = 2;
            break;
        }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "first_frame_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    double ratios[100];
    int pairs = 0;
    for (int i = 0; i < warmup + runs; ++i) {
        double pair[2] = {0, 0};
        for (int k = 0; k < kinds; ++k) {
            struct Series* s = &series[k];
            double m = 0, f = 0;
            if (runOnce(d, s->cmd, minW, minH, timeoutS * 1e3, &m, &f) != 0) {
                printf("%c run %d: no %s within %.0f s\n", 'A' + k, i + 1, m > 0 ? "frame" : "window", timeoutS);
                continue;
            }
            printf("%c run %d%s: map %.1f ms, frame %.1f ms\n", 'A' + k, i + 1, i < warmup ? " (warm-up)" : "", m, f);
            fflush(stdout);
            if (i < warmup) continue;
            s->maps[s->counted] = m;
            s->frames[s->counted] = f;
            ++s->counted;
            pair[k] = f;
        }
        if (kinds == 2 && pair[0] > 0 && pair[1] > 0) ratios[pairs++] = pair[0] / pair[1];
    }
    XCloseDisplay(d);
    for (int k = 0; k < kinds; ++k) {
        if (!series[k].counted) return 1;
        report(kinds == 2 ? (k ? "B" : "A") : "all", &series[k]);
    }
    if (pairs) {
        qsort(ratios, (size_t)pairs, sizeof(double), cmpDouble);
        printf("A/B first frame: median %.3f (min %.3f, max %.3f) over %d pairs\n", median(ratios, pairs), ratios[0],
               ratios[pairs - 1], pairs);
    }
    return 0;
}
