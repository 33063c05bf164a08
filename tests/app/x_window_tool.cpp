// x-window-tool close <window>   asks the window to close, as its close box would
// x-window-tool pixel <window> <x> <y>   prints the red, green and blue of one client pixel
// x-window-tool region <window> <x> <y> <width> <height>   prints a checksum of an area
// x-window-tool picture <window> <x> <y> <width> <height> <file>   writes an area as a PPM picture
// x-window-tool cover <window>   lays a white window over it for a moment: the X server then asks
//                                the window to show its pixels again
//
// The end-to-end test runs the game under a bare X server with no window manager: xdotool
// moves, clicks and types, and this tool does what xdotool cannot there.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int closeWindow(Display* display, Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int printPixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "x-window-tool: cannot read pixel %d,%d\n", x, y);
        return 1;
    }
    unsigned long pixel = XGetPixel(image, 0, 0);
    std::printf("%lu %lu %lu\n", (pixel & image->red_mask) >> 16, (pixel & image->green_mask) >> 8,
                pixel & image->blue_mask);
    XDestroyImage(image);
    return 0;
}

// FNV-1a over the area's pixels: equal areas print equal numbers.
int printRegionChecksum(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "x-window-tool: cannot read the area at %d,%d\n", x, y);
        return 1;
    }
    unsigned long long hash = 1469598103934665603ull;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            hash = (hash ^ XGetPixel(image, column, row)) * 1099511628211ull;
        }
    }
    std::printf("%llx\n", hash);
    XDestroyImage(image);
    return 0;
}

// The area as a binary PPM, for a person to look at (a failed test's screen, the README).
int writePicture(Display* display, Window window, int x, int y, int width, int height,
                 const char* path) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "x-window-tool: cannot read the area at %d,%d\n", x, y);
        return 1;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "x-window-tool: cannot write %s\n", path);
        XDestroyImage(image);
        return 1;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            unsigned long p = XGetPixel(image, column, row);
            unsigned char rgb[3] = {static_cast<unsigned char>((p & image->red_mask) >> 16),
                                    static_cast<unsigned char>((p & image->green_mask) >> 8),
                                    static_cast<unsigned char>(p & image->blue_mask)};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    int result = std::fclose(file) == 0 ? 0 : 1;
    XDestroyImage(image);
    return result;
}

// A window of the same place and size, above it for a fifth of a second, then gone.
int coverForAMoment(Display* display, Window window) {
    XWindowAttributes at;
    if (!XGetWindowAttributes(display, window, &at)) {
        std::fprintf(stderr, "x-window-tool: no window %lu\n", window);
        return 1;
    }
    int x = 0;
    int y = 0;
    Window child;
    XTranslateCoordinates(display, window, at.root, 0, 0, &x, &y, &child);
    XSetWindowAttributes set;
    set.override_redirect = True;
    set.background_pixel = WhitePixel(display, DefaultScreen(display));
    Window cover = XCreateWindow(display, at.root, x, y, static_cast<unsigned>(at.width),
                                 static_cast<unsigned>(at.height), 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel, &set);
    XMapRaised(display, cover);
    XSync(display, False);
    usleep(200'000);
    XDestroyWindow(display, cover);
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    bool pixel = argc == 5 && std::strcmp(argv[1], "pixel") == 0;
    bool region = argc == 7 && std::strcmp(argv[1], "region") == 0;
    bool picture = argc == 8 && std::strcmp(argv[1], "picture") == 0;
    bool cover = argc == 3 && std::strcmp(argv[1], "cover") == 0;
    if (!close && !pixel && !region && !picture && !cover) {
        std::fprintf(stderr,
                     "usage: x-window-tool close <window> | pixel <window> <x> <y> |"
                     " region <window> <x> <y> <width> <height> |"
                     " picture <window> <x> <y> <width> <height> <file> | cover <window>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x-window-tool: cannot open the display\n");
        return 1;
    }
    Window window = std::strtoul(argv[2], nullptr, 0);
    int result = 0;
    if (close) {
        result = closeWindow(display, window);
    } else if (cover) {
        result = coverForAMoment(display, window);
    } else if (pixel) {
        result = printPixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    } else if (picture) {
        result = writePicture(display, window, std::atoi(argv[3]), std::atoi(argv[4]),
                              std::atoi(argv[5]), std::atoi(argv[6]), argv[7]);
    } else {
        result = printRegionChecksum(display, window, std::atoi(argv[3]), std::atoi(argv[4]),
                                     std::atoi(argv[5]), std::atoi(argv[6]));
    }
    XCloseDisplay(display);
    return result;
}
