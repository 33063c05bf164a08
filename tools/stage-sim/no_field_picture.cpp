// The field's picture where no canvas can draw one: --png fails at once, before any play.
#include "platform/error.h"
#include "tools/stage-sim/field_picture.h"

struct FieldPicture::Parts {};

FieldPicture::FieldPicture() {
    throw GameError("This build of stage-sim draws no pictures: --png needs the desktop build.");
}
FieldPicture::~FieldPicture() = default;

Canvas& FieldPicture::canvas() {
    throw GameError("no field picture");
}

void FieldPicture::save(const std::string&) {
    throw GameError("no field picture");
}
