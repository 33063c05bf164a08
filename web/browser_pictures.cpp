// The game's pictures, decoded by the browser. The page decodes the game's own JPEG files when it
// loads (Module.pictures, by their bytes); the game asks for a picture by its bytes and gets the
// same pixels back here at once, as the desktop's decoder would give them.
#include <emscripten.h>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/picture.h"
#include "platform/translation.h"

EM_JS(int, zbPictureFind, (const char* bytes, int length, int* size), {
    const picture = Module.pictures.find(HEAPU8.subarray(bytes, bytes + length));
    if (!picture) return -1;
    HEAP32[size >> 2] = picture.width;
    HEAP32[(size >> 2) + 1] = picture.height;
    return picture.id;
});
EM_JS(void, zbPictureRgb, (int id, unsigned char* rgb), { Module.pictures.copyRgb(id, rgb); });

Picture decodeJpeg(std::string_view bytes, std::string_view name) {
    int size[2] = {0, 0};
    const int id = zbPictureFind(bytes.data(), static_cast<int>(bytes.size()), size);
    if (id < 0) {
        throw GameError(fillPlaces(
            translate("messages", "the picture \"%1\" is not one of the game's own"), {name}));
    }
    Picture picture;
    picture.width = size[0];
    picture.height = size[1];
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    zbPictureRgb(id, picture.rgb.data());
    return picture;
}

Picture loadJpegFile(const GameFile& file) {
    return decodeJpeg(readFileBytes(file, FileKind::Picture), file.name);
}
