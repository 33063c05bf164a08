// Run with QT_SCALE_FACTOR set (ctest runs it at 2 and at 1.5): the field on the scaled window
// against the field the handlers drew at 1 ×.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <cmath>

#include "platform/colour.h"
#include "tests/app/window_fixture.h"

namespace {

class ScaledField : public testing::Test, public WindowFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(show());
        form().select_box.visible = false;
        ratio = view().field().devicePixelRatioF();
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        ASSERT_GT(ratio, 1.0);
    }

    // One-pixel stripes across both directions and a block of odd size: every field pixel
    // differs from a neighbour, so any blur, shift or uneven copy shows.
    void drawStripes() {
        showScene([](Game& g) {
            for (int x = 0; x < 400; x += 2) {
                g.cg.setPenColour(x % 6 ? colours::kLime : colours::kRed);
                g.cg.setBrushColour(x % 6 ? colours::kLime : colours::kRed);
                g.cg.rectangle(x, 0, x + 1, 200);
            }
            for (int y = 200; y < 400; y += 2) {
                g.cg.setPenColour(colours::kAqua);
                g.cg.setBrushColour(colours::kAqua);
                g.cg.rectangle(0, y, 400, y + 1);
            }
            g.cg.setPenColour(colours::kFuchsia);
            g.cg.setBrushColour(colours::kFuchsia);
            g.cg.rectangle(101, 151, 164, 253);
        });
    }

    // The pointer over a device pixel of the field, as the window system reports it.
    void pointAtDevicePixel(int d) {
        QPointF at(d / ratio, 300 / ratio);
        QMouseEvent move(QEvent::MouseMove, at, view().field().mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view().field(), &move);
    }

    // The rule: device pixel d shows, and points at, field pixel floor(d / ratio). At 2 every
    // field pixel is a 2 × 2 square.
    int fieldPixelUnder(int d) const { return static_cast<int>(std::floor(d / ratio)); }

    double ratio = 1;
};

TEST_F(ScaledField, EveryDevicePixelShowsItsFieldPixelUnblurred) {
    drawStripes();
    QImage field = canvas.image().convertToFormat(QImage::Format_RGB32);
    QImage shown = view().field().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(qRound(400 * ratio), qRound(400 * ratio)));

    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            QRgb expected = field.pixel(fieldPixelUnder(x), fieldPixelUnder(y));
            if (shown.pixel(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "device pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScaledField, ThePointerMovesTheBarToTheFieldPixelUnderIt) {
    for (int d = 0; d < qRound(400 * ratio); ++d) {
        pointAtDevicePixel(d);
        ASSERT_EQ(game.state.bar_x, fieldPixelUnder(d)) << "device pixel " << d;
    }
}

}  // namespace
