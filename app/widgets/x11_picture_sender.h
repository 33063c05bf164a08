#pragma once

#include <QPoint>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

class QImage;
class QWidget;
struct xcb_connection_t;

// Sends the changed parts of a widget's picture straight to its place in the X window, one
// image request per rectangle. Qt's own way paints them into its backing store, uploads that
// to a picture on the server and copies it to the window: two copies in the X server and a
// full paint pass in the game for the same pixels.
//
// The widget keeps its paint event for everything else (a first show, an expose, any other
// platform), which draws the same picture: Qt's backing store may hold older pixels of the
// widget meanwhile, so an expose must repaint the widget rather than show the store.
class X11PictureSender {
  public:
    // None when the window is not shown on an X server in a form this sender knows: a depth of
    // 24 or 32 bits in 32-bit little-endian pixels, the layout of QImage::Format_RGB32.
    static std::unique_ptr<X11PictureSender> forWidget(QWidget& widget);
    ~X11PictureSender();
    X11PictureSender(const X11PictureSender&) = delete;
    X11PictureSender& operator=(const X11PictureSender&) = delete;

    // Sends `region` of `picture` (Format_RGB32, in the widget's own pixels) to the window, the
    // picture's origin at `origin` in the window.
    void send(const QImage& picture, const QRegion& region, QPoint origin);

  private:
    X11PictureSender(xcb_connection_t* connection, std::uint32_t window, std::uint32_t gc,
                     std::uint8_t depth, std::size_t most_bytes);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t gc_;
    std::uint8_t depth_;
    std::size_t most_bytes_;  // the pixels one request may carry
    std::vector<std::uint32_t>
        rows_;  // part of a rectangle's rows side by side, kept between sends
};
