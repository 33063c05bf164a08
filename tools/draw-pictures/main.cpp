// draw-pictures <dat folder> <result picture file>
// Writes dat/a.jpg and dat/z.jpg for the selection screen, and the result panel's picture that
// the build stores inside the program.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/draw-pictures/artwork.h"

namespace {

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "JPG", 92)) return true;
    std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);  // fonts need it
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-pictures <dat folder> <result picture file>\n");
        return 2;
    }
    QDir dat(QString::fromLocal8Bit(argv[1]));
    if (!dat.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw-pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = save(artwork::firstPageTitle(), dat.filePath(QStringLiteral("a.jpg"))) &&
              save(artwork::secondPageTitle(), dat.filePath(QStringLiteral("z.jpg"))) &&
              save(artwork::resultPicture(), QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
