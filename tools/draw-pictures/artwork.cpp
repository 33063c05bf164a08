/*
 * Paints three fixed-size pictures with QPainter and returns each as a QImage. Each starts black,
 * gets a gradient sky, then stars, blocks, balls and glowing words, with later layers covering
 * earlier ones. One Dice with a constant seed runs through each picture, so adding, dropping or
 * moving a draw changes the scattered details after it. The helpers leave their pen, brush and
 * render hints set on the shared painter, so callers set what they need next.
 */
#include "tools/draw-pictures/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

namespace artwork {
namespace {

// A small generator of our own, so the same pictures come out on every build.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    // Gives 0 to n - 1; n must be positive, since zero would divide by zero.
    int upTo(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat in short cycles, so eight are dropped first.
        // Seed 6 steps to 1023891373, and upTo(10) then gives 3999575 % 10 = 5.
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

  private:
    std::uint32_t state_;
};

QFont titleFont(int pixels, bool italic) {
    QFont f;
    // Qt tries the families in order, so the second serves where the first is not installed.
    f.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(italic);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return f;
}

void sky(QPainter& p, const QRect& area, QColor top, QColor bottom) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

void stars(QPainter& p, const QRect& area, int count, Dice& dice, QColor colour) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QPointF at(area.left() + dice.upTo(area.width()), area.top() + dice.upTo(area.height()));
        // Rolls 0 to 7 make a dot, 8 and 9 a glint: about one star in five.
        int size = dice.upTo(10);
        colour.setAlpha(120 + dice.upTo(135));
        p.setBrush(colour);
        if (size < 8) {
            p.drawEllipse(at, 0.8, 0.8);
        } else {
            // A bright one with a four-pointed glint.
            QPainterPath glint;
            glint.moveTo(at + QPointF(0, -4));
            glint.lineTo(at + QPointF(1, -1));
            glint.lineTo(at + QPointF(4, 0));
            glint.lineTo(at + QPointF(1, 1));
            glint.lineTo(at + QPointF(0, 4));
            glint.lineTo(at + QPointF(-1, 1));
            glint.lineTo(at + QPointF(-4, 0));
            glint.lineTo(at + QPointF(-1, -1));
            glint.closeSubpath();
            p.drawPath(glint);
        }
    }
}

void block(QPainter& p, const QRect& r, QColor colour) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(200), 1));
    p.setBrush(g);
    // A one-pixel outline reaches one pixel past the rectangle's size, so shrinking it keeps
    // neighbouring blocks from overlapping.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(r.left() + 2, r.top() + 2, r.right() - 3, r.top() + 2);
}

// A row of blocks along the bottom, with gaps where blocks were broken.
void blockWall(QPainter& p, int top, int rows, const QList<QColor>& colours, Dice& dice,
               int width) {
    for (int row = 0; row < rows; ++row) {
        // Odd rows start at -20, half a block to the left, for a brick pattern; the image edge
        // clips the overhang.
        for (int x = (row % 2) * -20; x < width; x += 40) {
            // About one slot in seven stays empty. A gap uses one draw, a laid block two.
            if (dice.upTo(7) == 0) continue;
            block(p, QRect(x, top + row * 14, 40, 14), colours[dice.upTo(colours.size())]);
        }
    }
}

// Text with a dark outline and a soft glow behind it.
void glowingText(QPainter& p, const QRect& box, const QString& text, const QFont& font, QColor fill,
                 QColor glow, int flags = Qt::AlignCenter) {
    QPainterPath path;
    QFontMetricsF m(font);
    QRectF bounds = m.boundingRect(box, flags, text);
    // addText places text by its baseline while bounds gives the top, so the ascent is added.
    path.addText(bounds.left(), bounds.top() + m.ascent(), font, text);
    p.setRenderHint(QPainter::Antialiasing);
    // Strokes 9, 6 and 3 wide share one faint alpha and overlap near the letters, so the glow
    // thickens inwards.
    for (int w = 9; w >= 3; w -= 3) {
        glow.setAlpha(50);
        p.strokePath(path, QPen(glow, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // This stroke straddles the letter edge; the fill must come after it to cover the inner half.
    p.strokePath(path, QPen(QColor(20, 0, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.45, fill.lighter(130));
    g.setColorAt(1, fill);
    p.fillPath(path, g);
}

void ball(QPainter& p, QPointF at, qreal radius, QColor colour) {
    // The gradient's centre sits up and to the left, so the highlight is off centre and the lower
    // right rim is darkest.
    QRadialGradient g(at - QPointF(radius / 3, radius / 3), radius * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.4, colour);
    g.setColorAt(1, colour.darker(250));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before painting.
    image.fill(Qt::black);
    return image;
}

}  // namespace

QImage firstPageTitle() {
    QImage image = blank(kTitleWidth, kTitleHeight);
    QPainter p(&image);
    Dice dice(6);
    sky(p, image.rect(), QColor(18, 0, 60), QColor(150, 20, 160));
    stars(p, image.rect(), 90, dice, QColor(255, 250, 220));
    // A ringed planet low on the left.
    p.setRenderHint(QPainter::Antialiasing);
    ball(p, QPointF(34, 92), 14, QColor(250, 140, 60));
    // ball() leaves its gradient brush set; without clearing it the ring would be a filled disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 160, 180), 2));
    p.drawEllipse(QPointF(34, 92), 25, 5);
    // Two rows of 14 pixels starting at 137 - 28 = 109 end exactly at the bottom edge.
    blockWall(
        p, kTitleHeight - 28, 2,
        {QColor(255, 60, 140), QColor(80, 200, 255), QColor(255, 220, 60), QColor(130, 255, 120)},
        dice, kTitleWidth);
    glowingText(p, QRect(0, 14, kTitleWidth, 60), QStringLiteral("ZELVON BLOCK 6"),
                titleFont(42, true), QColor(255, 90, 200), QColor(255, 120, 255));
    glowingText(p, QRect(0, 70, kTitleWidth, 28), QStringLiteral("- All or ZERO!! -"),
                titleFont(18, true), QColor(120, 230, 255), QColor(80, 200, 255));
    ball(p, QPointF(352, 96), 6, QColor(255, 255, 255));
    return image;
}

QImage secondPageTitle() {
    QImage image = blank(kTitleWidth, kTitleHeight);
    QPainter p(&image);
    Dice dice(66);
    sky(p, image.rect(), QColor(0, 0, 0), QColor(110, 0, 30));
    // Embers rising from below.
    stars(p, image.rect(), 70, dice, QColor(255, 120, 60));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        // Centres lie 10 pixels below the picture, at x = 30 to 380, so only the tops of the glows
        // show. Each fades to alpha 0 at 60 pixels, which lets the fill cover the whole image
        // without tinting the rest.
        QRadialGradient g(QPointF(30 + i * 70, kTitleHeight + 10), 60);
        g.setColorAt(0, QColor(255, 80, 0, 120));
        g.setColorAt(1, QColor(255, 80, 0, 0));
        p.fillRect(image.rect(), g);
    }
    // Top 0 hangs this single row from the upper edge.
    blockWall(p, 0, 1, {QColor(90, 90, 100), QColor(60, 60, 70)}, dice, kTitleWidth);
    glowingText(p, QRect(0, 22, kTitleWidth, 56), QStringLiteral("ZELVON BLOCK 6"),
                titleFont(40, true), QColor(200, 30, 60), QColor(255, 60, 0));
    glowingText(p, QRect(0, 78, kTitleWidth, 30), QStringLiteral("UNDER WORLD"),
                titleFont(24, false), QColor(255, 170, 40), QColor(255, 60, 0));
    ball(p, QPointF(60, 112), 6, QColor(255, 200, 120));
    return image;
}

QImage resultPicture() {
    QImage image = blank(kResultWidth, kResultHeight);
    QPainter p(&image);
    Dice dice(666);
    sky(p, image.rect(), QColor(64, 0, 128), QColor(10, 0, 40));
    stars(p, image.rect(), 60, dice, QColor(230, 220, 255));
    p.setRenderHint(QPainter::Antialiasing);
    // The last blocks breaking apart on the right, the ball flying off with its trail.
    for (int i = 0; i < 14; ++i) {
        QRect piece(250 + dice.upTo(130), 30 + dice.upTo(70), 6 + dice.upTo(14), 4 + dice.upTo(8));
        p.save();
        // Moving the origin to the piece's centre and back makes it turn about its own middle, by
        // -45 to 44 degrees. save() and restore() keep the turns from adding up.
        p.translate(piece.center());
        p.rotate(dice.upTo(90) - 45);
        p.translate(-piece.center());
        block(p, piece, i % 2 ? QColor(255, 80, 160) : QColor(90, 210, 255));
        p.restore();
    }
    // Runs from the far end of the trail towards the ball, so brighter dots cover fainter ones: k
    // = 6 gives radius 3 and alpha 30 at (246, 76), k = 1 gives 5.5 and 180 at (291, 106).
    for (int k = 6; k >= 1; --k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 160, 30 * (7 - k)));
        p.drawEllipse(QPointF(300 - k * 9, 112 - k * 6), 6 - k * 0.5, 6 - k * 0.5);
    }
    ball(p, QPointF(300, 112), 7, QColor(255, 240, 120));
    glowingText(p, QRect(100, 40, 300, 50), QStringLiteral("ZELVON BLOCK 6"), titleFont(30, true),
                QColor(255, 128, 255), QColor(180, 80, 255));
    glowingText(p, QRect(100, 86, 300, 30), QStringLiteral("THANK YOU FOR PLAYING"),
                titleFont(14, false), QColor(150, 230, 255), QColor(60, 160, 255));
    // The bar at the foot.
    QLinearGradient bar(QPointF(0, 130), QPointF(0, 138));
    bar.setColorAt(0, QColor(255, 255, 255));
    bar.setColorAt(1, QColor(120, 120, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    // The gradient spans y = 130 to 138 in picture coordinates, so it has to move together with
    // this rectangle.
    p.drawRoundedRect(QRectF(250, 130, 90, 8), 3, 3);
    return image;
}

}  // namespace artwork
