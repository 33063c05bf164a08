/* The input-latency probe of the team's measuring kit (../shared/perf/latency.c), kept here so
 * that scripts/play-bench.sh can build and run it, with a mode of our own for the keys:
 *
 *   mode=key  the bar steered by held keys: presses Right or Left with XTestFakeKeyEvent (the
 *             window must have the keyboard's focus), notes the time, and polls the row until the
 *             bar's left edge has moved >= minmove px that way: key press to pixels. The key is
 *             held hold=MIN:MAX ms in all (a tap to a short hold), then released; the direction
 *             is chosen to keep the edge inside emin..emax (holdpx: the most a hold moves it).
 *
 * Every sample line carries t0_ns, the moment of the move or press on CLOCK_MONOTONIC, so that a
 * slow sample can be found in the game's own records of the same clock.
 *
 * Its own description follows. */
/* latency.c - input-to-screen latency of a breakout bar/paddle under X (Xvfb), from outside the game.
 *
 * The game must already be in the state where its bar/paddle follows the pointer (ball resting
 * on it, not launched). Then, N times: move the pointer horizontally by a random step of
 * +-step px with XTestFakeMotionEvent + XFlush, note the time, and poll one screen row where the
 * bar is drawn (XShmGetImage of a 1-row band, or the Xvfb -fbdir framebuffer file directly) every
 * poll_us until the bar shows the move; elapsed ms = time from just after XFlush to the end of the
 * first poll whose pixels show it (an upper bound; the previous poll's end is the lower bound, so
 * the resolution is one poll period plus one GetImage round trip). Random wait between moves.
 *
 *   mode=abs  the bar's left edge is an affine function of the pointer x (ours: bar_x = mouse x);
 *             calibrated at two pointer positions first; a sample ends when the left edge is within
 *             tol px of where it should be.
 *   mode=rel  relative mouse motion (SDL 1.2 grab, LBreakout2): the paddle moves by the pointer's
 *             delta times a modifier and the pointer may be warped back. The pointer is read with
 *             XQueryPointer before each move and moved by +-d from there; a sample ends when the
 *             paddle's left edge has moved >= minmove px in the direction of the pointer step
 *             ("the paddle moved", not "reached x"). The paddle's total move before the next step
 *             is also noted (ratio = paddle px / pointer px).
 *
 * The bar in the polled row is the largest cluster of matching pixels (gaps <= gap px allowed,
 * >= minpix pixels); its left edge is the position.
 *
 * build: cc -O2 -o latency latency.c -lX11 -lXext -l:libXtst.so.6
 * usage: DISPLAY=:N latency key=value ...
 *   mode=abs|rel   n=200   label=NAME   seed=1
 *   row=           screen row polled (a row of the bar drawn by the bar only)
 *   x0= x1=        screen columns polled [x0, x1)
 *   match=rgb:C0C0C0,808080        exact 0xRRGGBB colours (up to 8)
 *   match=box:RLO-RHI,GLO-GHI,BLO-BHI   per-channel ranges, e.g. box:192-255,160-255,0-128
 *   gap=3 minpix=5
 *   py=            pointer row (screen)
 *   pxmin= pxmax=  pointer x range (screen); steps are chosen to stay inside it
 *   emin= emax=    rel: left-edge range of the paddle; steps are chosen to keep it inside
 *   rel=1.2        rel: expected paddle px per pointer px (used only to keep the paddle in range)
 *   step=40:80     step size range (px)        wait=30:80  ms between moves (random)
 *   poll_us=200    timeout_ms=200   tol=3 (abs)   minmove=4 (rel)   settle_ms=300 (calibration)
 *   fb=PATH        poll the Xvfb -fbdir framebuffer file (XWD) instead of XShmGetImage (sees the
 *                  software cursor, which GetImage hides)
 *   dump=1         print the polled row's matching clusters once at start (debug)
 * Output: "sample ..." lines, then one "summary ..." line: n, ok, timeouts (no match within
 * timeout_ms), nopaddle (rel: no paddle in the row before the move, sample skipped), and p50/p90/p99/
 * max/min/mean over the ok samples (nearest rank; with n < 100 p99 is the max).
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
int XTestFakeKeyEvent(Display*, unsigned int, int, unsigned long);

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}
static void sleep_until(double t) {
    struct timespec ts;
    ts.tv_sec = (time_t)t;
    ts.tv_nsec = (long)((t - ts.tv_sec) * 1e9);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, NULL);
}
static const char* arg(int argc, char** argv, const char* key, const char* dflt) {
    size_t n = strlen(key);
    for (int i = 1; i < argc; ++i)
        if (strncmp(argv[i], key, n) == 0 && argv[i][n] == '=') return argv[i] + n + 1;
    return dflt;
}
#define IARG(k, d) atoi(arg(argc, argv, k, d))
#define DARG(k, d) atof(arg(argc, argv, k, d))

static Display* dpy;
static Window root;
static int ROW, X0, W, GAP, MINPIX;
/* match */
static unsigned int rgbs[8]; static int nrgb; static int lo[3], hi[3], use_box;
/* sources */
static XImage* img; static XShmSegmentInfo shm;
static const unsigned char* fbmap; static size_t fb_off, fb_bpl;
static long n_polls; static double poll_time_sum;

static int matches(unsigned int p) {
    p &= 0xffffff;
    if (use_box) {
        int c[3] = {(int)(p >> 16), (int)((p >> 8) & 255), (int)(p & 255)};
        for (int k = 0; k < 3; ++k) if (c[k] < lo[k] || c[k] > hi[k]) return 0;
        return 1;
    }
    for (int i = 0; i < nrgb; ++i) if (p == rgbs[i]) return 1;
    return 0;
}
static const unsigned int* grab_row(void) {
    double a = now();
    const unsigned int* r;
    if (fbmap) {
        r = (const unsigned int*)(fbmap + fb_off + (size_t)ROW * fb_bpl) + X0;
    } else {
        XShmGetImage(dpy, root, img, X0, ROW, AllPlanes);
        r = (const unsigned int*)img->data;
    }
    poll_time_sum += now() - a; ++n_polls;
    return r;
}
/* left edge (screen x) of the largest cluster of matching pixels in the polled row, or -1 */
static int edge_of(const unsigned int* r, int* right, int dump) {
    int best_l = -1, best_r = -1, best_n = 0;
    int cl = -1, cr = -1, cn = 0;
    for (int x = 0; x <= W; ++x) {
        int on = x < W && matches(r[x]);
        if (on) {
            if (cn > 0 && x - cr - 1 > GAP) {
                if (dump) printf("# cluster %d..%d n=%d\n", X0 + cl, X0 + cr, cn);
                if (cn > best_n) { best_n = cn; best_l = cl; best_r = cr; }
                cn = 0;
            }
            if (cn == 0) cl = x;
            cr = x; ++cn;
        }
    }
    if (cn > 0) {
        if (dump) printf("# cluster %d..%d n=%d\n", X0 + cl, X0 + cr, cn);
        if (cn > best_n) { best_n = cn; best_l = cl; best_r = cr; }
    }
    if (best_n < MINPIX) return -1;
    if (right) *right = X0 + best_r;
    return X0 + best_l;
}
static int edge(void) { return edge_of(grab_row(), NULL, 0); }
static void move_to(int x, int y) {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XFlush(dpy);
}
static void key_to(unsigned int keycode, int down) {
    XTestFakeKeyEvent(dpy, keycode, down, 0);
    XFlush(dpy);
}
static int cmpd(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}
static double pct(const double* s, int n, double p) { /* nearest rank */
    if (n <= 0) return NAN;
    int k = (int)ceil(p * n) - 1;
    if (k < 0) k = 0;
    if (k >= n) k = n - 1;
    return s[k];
}
static double urand(double a, double b) { return a + (b - a) * (rand() / (RAND_MAX + 1.0)); }
static void range2(const char* s, double* a, double* b) {
    *a = atof(s);
    const char* c = strchr(s, ':');
    *b = c ? atof(c + 1) : *a;
}

int main(int argc, char** argv) {
    const char* mode = arg(argc, argv, "mode", "abs");
    int key_mode = strcmp(mode, "key") == 0;
    int rel_mode = strcmp(mode, "rel") == 0 || key_mode; /* both wait for a move, not a place */
    int n = IARG("n", "200");
    const char* label = arg(argc, argv, "label", "run");
    srand(IARG("seed", "1"));
    ROW = IARG("row", "-1"); X0 = IARG("x0", "0"); W = IARG("x1", "0") - X0;
    GAP = IARG("gap", "3"); MINPIX = IARG("minpix", "5");
    int py = IARG("py", "-1"), pxmin = IARG("pxmin", "0"), pxmax = IARG("pxmax", "0");
    int emin = IARG("emin", "-100000"), emax = IARG("emax", "100000");
    double relk = DARG("rel", "1.2");
    double smin, smax, wmin, wmax;
    range2(arg(argc, argv, "step", "40:80"), &smin, &smax);
    range2(arg(argc, argv, "wait", "30:80"), &wmin, &wmax);
    double poll = IARG("poll_us", "200") * 1e-6, timeout = IARG("timeout_ms", "200") * 1e-3;
    int tol = IARG("tol", "3"), minmove = IARG("minmove", "4"), settle = IARG("settle_ms", "300");
    const char* fb = arg(argc, argv, "fb", NULL);
    const char* match = arg(argc, argv, "match", "rgb:C0C0C0,808080");
    if (strncmp(match, "rgb:", 4) == 0) {
        const char* s = match + 4;
        while (*s && nrgb < 8) {
            rgbs[nrgb++] = (unsigned int)strtoul(s, (char**)&s, 16);
            if (*s == ',') ++s; else break;
        }
    } else if (strncmp(match, "box:", 4) == 0) {
        use_box = 1;
        if (sscanf(match + 4, "%d-%d,%d-%d,%d-%d", &lo[0], &hi[0], &lo[1], &hi[1], &lo[2], &hi[2]) != 6) {
            fprintf(stderr, "latency: bad match=%s\n", match); return 2;
        }
    } else { fprintf(stderr, "latency: bad match=%s\n", match); return 2; }
    double hmin, hmax;
    range2(arg(argc, argv, "hold", "0:60"), &hmin, &hmax);
    int holdpx = IARG("holdpx", "60");
    if (key_mode) py = pxmax = 1, pxmin = 0; /* the pointer is left alone */
    if (ROW < 0 || W <= 0 || py < 0 || pxmax <= pxmin) {
        fprintf(stderr, "latency: need row= x0= x1= py= pxmin= pxmax=\n"); return 2;
    }
    prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0); /* 1 us instead of 50 us */

    dpy = XOpenDisplay(NULL);
    if (!dpy) { fprintf(stderr, "latency: no display\n"); return 1; }
    root = DefaultRootWindow(dpy);
    if (fb) {
        int fd = open(fb, O_RDONLY);
        struct stat st;
        if (fd < 0 || fstat(fd, &st) < 0) { perror(fb); return 1; }
        fbmap = mmap(NULL, st.st_size, PROT_READ, MAP_SHARED, fd, 0);
        if (fbmap == MAP_FAILED) { perror("mmap"); return 1; }
        const unsigned char* h = fbmap;
#define BE32(i) ((unsigned)h[4 * (i)] << 24 | (unsigned)h[4 * (i) + 1] << 16 | (unsigned)h[4 * (i) + 2] << 8 | h[4 * (i) + 3])
        size_t header = BE32(0), bpp = BE32(11), ncolors = BE32(19);
        fb_bpl = BE32(12);
        fb_off = header + ncolors * 12; /* XWDColor is 12 bytes */
        if (bpp != 32) { fprintf(stderr, "latency: fb bpp=%zu, need 32\n", bpp); return 1; }
        printf("# fb %s header=%zu ncolors=%zu bpl=%zu\n", fb, header, ncolors, fb_bpl);
    } else {
        img = XShmCreateImage(dpy, DefaultVisual(dpy, 0), DefaultDepth(dpy, 0), ZPixmap, NULL, &shm, W, 1);
        shm.shmid = shmget(IPC_PRIVATE, img->bytes_per_line * img->height, IPC_CREAT | 0600);
        shm.shmaddr = img->data = shmat(shm.shmid, NULL, 0);
        shm.readOnly = False;
        XShmAttach(dpy, &shm);
        XSync(dpy, False);
        shmctl(shm.shmid, IPC_RMID, NULL);
    }
    int dumpit = IARG("dump", "0");

    double* ms = calloc(n, sizeof *ms);
    double* ratios = calloc(n, sizeof *ratios);
    int nok = 0, nto = 0, nratio = 0, nnop = 0;
    double la = 0, slope = 1;
    int pa = 0, cur = 0;
    if (!rel_mode) {
        /* calibration: two pointer positions, the left edge after settle_ms at each */
        pa = (pxmin + pxmax) / 2 - 30;
        int pb = pa + 60;
        move_to(pa, py); usleep(settle * 1000);
        int ea = edge_of(grab_row(), NULL, dumpit);
        move_to(pb, py); usleep(settle * 1000);
        int eb = edge_of(grab_row(), NULL, dumpit);
        if (ea < 0 || eb < 0) {
            printf("summary %s calibration failed: no bar in row %d (edges %d %d)\n", label, ROW, ea, eb);
            return 3;
        }
        la = ea; slope = (double)(eb - ea) / (pb - pa);
        printf("# calibration pointer %d -> edge %d, pointer %d -> edge %d, slope %.3f%s\n", pa, ea, pb,
               eb, slope, fabs(slope - 1) > 0.1 ? " (NOT 1: check the row/colours)" : "");
        cur = pb;
    } else {
        int e0 = edge_of(grab_row(), NULL, dumpit);
        printf("# start: paddle left edge %d\n", e0);
    }
    fflush(stdout);

    double t_start = now();
    for (int i = 0; i < n; ++i) {
        double d = floor(urand(smin, smax + 1));
        int px = cur, pyq = py;
        if (rel_mode && !key_mode) {
            Window rr, cr; int rx, ry, wx, wy; unsigned int mask;
            XQueryPointer(dpy, root, &rr, &cr, &rx, &ry, &wx, &wy, &mask);
            px = rx; pyq = ry;
        }
        int before = edge();
        if (rel_mode && before < 0) {
            /* no paddle in the row (e.g. a lost-ball sequence): nothing to measure, not a timeout */
            ++nnop;
            printf("sample %d NOPADDLE ptr=%d\n", i, px);
            usleep((useconds_t)(urand(wmin, wmax) * 1000));
            continue;
        }
        int dir = rand() & 1 ? 1 : -1;
        /* keep the pointer (and, rel, the paddle) inside their ranges */
        if (!key_mode && (px + dir * d > pxmax || px + dir * d < pxmin)) dir = -dir;
        if (rel_mode && !key_mode && before >= 0 && (before + dir * d * relk > emax || before + dir * d * relk < emin)) dir = -dir;
        if (key_mode && (before + dir * holdpx > emax || before + dir * holdpx < emin)) dir = -dir;
        int target = px + (int)(dir * d);
        double expect = rel_mode ? before + dir * d * relk : la + slope * (target - pa);
        unsigned int keycode = key_mode ? XKeysymToKeycode(dpy, dir > 0 ? XK_Right : XK_Left) : 0;
        if (key_mode) key_to(keycode, True);
        else move_to(target, rel_mode ? pyq : py);
        double t0 = now();
        struct timespec t0_clock;
        clock_gettime(CLOCK_MONOTONIC, &t0_clock);
        long long t0_ns = t0_clock.tv_sec * 1000000000LL + t0_clock.tv_nsec;
        int polls = 0, got = -1, e = -1;
        double t_prev = t0, t_end = t0;
        for (;;) {
            e = edge();
            t_end = now();
            ++polls;
            if (e >= 0) {
                if (!rel_mode && fabs(e - expect) <= tol) { got = 1; break; }
                if (rel_mode && before >= 0 && (e - before) * dir >= minmove) { got = 1; break; }
            }
            if (t_end - t0 > timeout) { got = 0; break; }
            t_prev = t_end;
            sleep_until(t0 + polls * poll);
        }
        double el = (t_end - t0) * 1000, lo_ms = (t_prev - t0) * 1000;
        if (polls == 1) lo_ms = 0;
        if (key_mode) {
            sleep_until(t0 + urand(hmin, hmax) * 1e-3);
            key_to(keycode, False);
        }
        double w = urand(wmin, wmax);
        usleep((useconds_t)(w * 1000));
        int after = edge();
        if (got) ms[nok++] = el; else ++nto;
        printf("sample %d dx=%+d ptr=%d->%d edge_before=%d edge_hit=%d expect=%.0f edge_after_wait=%d %s ms=%.3f lo_ms=%.3f polls=%d t0_ns=%lld",
               i, (int)(dir * d), px, target, before, e, expect, after, got ? "ok" : "TIMEOUT", el, lo_ms, polls, t0_ns);
        if (rel_mode && !key_mode && before >= 0 && after >= 0) {
            double r = (after - before) / (dir * d);
            ratios[nratio++] = r;
            printf(" ratio=%.2f", r);
        }
        printf("\n");
        if (!key_mode) cur = target;
    }
    double wall = now() - t_start;
    qsort(ms, nok, sizeof *ms, cmpd);
    double mean = 0;
    for (int i = 0; i < nok; ++i) mean += ms[i];
    mean = nok ? mean / nok : NAN;
    qsort(ratios, nratio, sizeof *ratios, cmpd);
    printf("summary %s n=%d ok=%d timeouts=%d nopaddle=%d p50=%.2f p90=%.2f p99=%.2f max=%.2f min=%.2f mean=%.2f ms getimage_us=%.0f wall_s=%.1f",
           label, n, nok, nto, nnop, pct(ms, nok, .5), pct(ms, nok, .9), pct(ms, nok, .99), nok ? ms[nok - 1] : NAN,
           nok ? ms[0] : NAN, mean, n_polls ? 1e6 * poll_time_sum / n_polls : NAN, wall);
    if (nratio) printf(" paddle_px_per_ptr_px_median=%.2f", pct(ratios, nratio, .5));
    printf("\n");
    if (!fbmap) XShmDetach(dpy, &shm);
    XCloseDisplay(dpy);
    return 0;
}
