#include "app/widgets/x11_picture_sender.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t kRequestHeaderBytes = 24;  // an image request's fields before its pixels
// Rows narrower than the picture are gathered into a buffer first; a large change goes in
// several requests so that the buffer stays this small.
constexpr std::size_t kGatheredBytes = 64 * 1024;

// 32 bits a pixel, least significant byte first: what a QImage of Format_RGB32 holds.
bool takesOurPixels(const xcb_setup_t& setup, std::uint8_t depth) {
    if (setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (depth != 24 && depth != 32))
        return false;
    for (auto f = xcb_setup_pixmap_formats_iterator(&setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == depth) return f.data->bits_per_pixel == 32;
    }
    return false;
}

}  // namespace

std::unique_ptr<X11PictureSender> X11PictureSender::forWidget(QWidget& widget) {
    // Other platforms may answer as X11 too (the offscreen one does), without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWidget* top = widget.window();
    if (!x11 || !x11->connection() || !top || !top->windowHandle()) return nullptr;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(top->winId());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry) return nullptr;
    const std::uint8_t depth = geometry->depth;
    std::free(geometry);
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!setup || !takesOurPixels(*setup, depth)) return nullptr;
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    // Pixels from the picture land on the window as they are, under its children's clip.
    xcb_create_gc(connection, gc, window, 0, nullptr);
    const std::size_t most = std::size_t{xcb_get_maximum_request_length(connection)} * 4;
    return std::unique_ptr<X11PictureSender>(
        new X11PictureSender(connection, window, gc, depth, most - kRequestHeaderBytes));
}

X11PictureSender::X11PictureSender(xcb_connection_t* connection, std::uint32_t window,
                                   std::uint32_t gc, std::uint8_t depth, std::size_t most_bytes)
    : connection_(connection), window_(window), gc_(gc), depth_(depth), most_bytes_(most_bytes) {}

X11PictureSender::~X11PictureSender() {
    xcb_free_gc(connection_, gc_);
}

void X11PictureSender::send(const QImage& picture, const QRegion& region, QPoint origin) {
    const QRect bounds = picture.rect();
    for (QRect r : region) {
        r &= bounds;
        if (r.isEmpty()) continue;
        const auto width = static_cast<std::size_t>(r.width());
        const std::size_t rowBytes = width * sizeof(std::uint32_t);
        // Whole rows of the picture lie side by side in it already.
        const bool wholeRows = r.width() == picture.width() &&
                               static_cast<std::size_t>(picture.bytesPerLine()) == rowBytes;
        const std::size_t most = wholeRows ? most_bytes_ : std::min(most_bytes_, kGatheredBytes);
        const int rowsPerRequest = std::max(1, static_cast<int>(most / rowBytes));
        for (int top = r.top(); top <= r.bottom(); top += rowsPerRequest) {
            const int rows = std::min(rowsPerRequest, r.bottom() + 1 - top);
            const std::uint8_t* pixels = picture.constScanLine(top);
            if (!wholeRows) {
                rows_.resize(width * static_cast<std::size_t>(rows));
                for (int y = 0; y < rows; ++y) {
                    const auto* from =
                        reinterpret_cast<const std::uint32_t*>(picture.constScanLine(top + y)) +
                        r.left();
                    std::copy(from, from + width, rows_.begin() + std::ptrdiff_t(width) * y);
                }
                pixels = reinterpret_cast<const std::uint8_t*>(rows_.data());
            }
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(rows),
                          static_cast<std::int16_t>(r.left() + origin.x()),
                          static_cast<std::int16_t>(top + origin.y()), 0, depth_,
                          static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(rows)),
                          pixels);
        }
    }
    xcb_flush(connection_);
}
