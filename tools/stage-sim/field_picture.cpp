#include "tools/stage-sim/field_picture.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/error.h"
#include "platform/qimage_canvas.h"

namespace {

// QGuiApplication wants argc and argv that outlive it.
int app_argc = 1;
char app_name[] = "stage-sim";
char* app_argv[] = {app_name, nullptr};

// Qt's notes about the desktop it finds (no runtime folder and the like) would break the rule
// that stderr carries only "error:" lines; its critical messages still get through.
void quietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "error: %s\n", message.toLocal8Bit().constData());
    }
}

QGuiApplication* makeApplication() {
    // A command-line tool must not need a screen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(quietQtNotes);
    return new QGuiApplication(app_argc, app_argv);
}

}  // namespace

struct FieldPicture::Parts {
    std::unique_ptr<QGuiApplication> app{makeApplication()};
    QImageCanvas canvas;
};

FieldPicture::FieldPicture() : parts_(std::make_unique<Parts>()) {}
FieldPicture::~FieldPicture() = default;

Canvas& FieldPicture::canvas() {
    return parts_->canvas;
}

void FieldPicture::save(const std::string& path) {
    if (!parts_->canvas.image().save(QString::fromStdString(path), "PNG")) {
        throw GameError("Cannot write the picture \"" + path + "\".");
    }
}
