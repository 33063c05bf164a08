// draw-icon <icons folder>
// Writes the icons of the game and of its stage editor into a hicolor icon theme folder:
// <size>x<size>/apps/<name>.png for every size a menu or launcher asks for, and
// scalable/apps/<name>.svg, the names zelvon-block and zelvon-editor.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "tools/draw-pictures/icon.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

struct Icon {
    const char* name;
    const char* title;
    // Paints in units of artwork::kIconUnits, so the caller must set the painter's scale or view
    // box first.
    void (*paint)(QPainter&);
};

constexpr Icon kIcons[] = {
    {"zelvon-block", "ZELVON BLOCK 6", artwork::paintIcon},
    {"zelvon-editor", "ZELVON BLOCK 6 stage editor", artwork::paintEditorIcon},
};

bool makeFolder(const QDir& theme, const QString& folder) {
    // mkpath also makes missing parents and succeeds when the folder exists, so both icons can ask
    // for the same one.
    if (theme.mkpath(folder)) return true;
    std::fprintf(stderr, "draw-icon: cannot make %s\n", qPrintable(theme.filePath(folder)));
    return false;
}

bool writePng(const QDir& theme, const Icon& icon, int size) {
    QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!makeFolder(theme, folder)) return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the rounded tile leaves the corners unpainted, so
    // they must be cleared first.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter p(&image);
        // At size 16 the factor is 16 / 256 = 0.0625, so a block 64 units wide covers 4 pixels.
        p.scale(double(size) / artwork::kIconUnits, double(size) / artwork::kIconUnits);
        icon.paint(p);
    }
    QString path = theme.filePath(folder + "/" + icon.name + ".png");
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "draw-icon: cannot write %s\n", qPrintable(path));
    return false;
}

bool writeSvg(const QDir& theme, const Icon& icon) {
    if (!makeFolder(theme, QStringLiteral("scalable/apps"))) return false;
    QString path = theme.filePath(QStringLiteral("scalable/apps/") + icon.name + ".svg");
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(artwork::kIconUnits, artwork::kIconUnits));
    svg.setViewBox(QRect(0, 0, artwork::kIconUnits, artwork::kIconUnits));
    svg.setTitle(QString::fromUtf8(icon.title));
    QPainter p;
    // Beginning on the generator opens the output file, so a path that cannot be opened shows up
    // here.
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "draw-icon: cannot write %s\n", qPrintable(path));
        return false;
    }
    icon.paint(p);
    return p.end();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Qt takes its own options out of argc, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-icon <icons folder>\n");
        return 2;
    }
    QDir theme(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const Icon& icon : kIcons) {
        // After the first failure ok stays false and && skips each later write.
        for (int size : kSizes) ok = ok && writePng(theme, icon, size);
        ok = ok && writeSvg(theme, icon);
    }
    return ok ? 0 : 1;
}
