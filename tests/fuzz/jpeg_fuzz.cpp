// Any bytes as a picture file: a clear error or a whole picture, in bounded time and memory.
#include "platform/error.h"
#include "platform/picture.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Picture picture = decodeJpeg(asBytes(data, size), "dat/a.jpg");
        FUZZ_CHECK(!picture.empty(), "a decoded picture has pixels");
        FUZZ_CHECK(picture.rgb.size() == static_cast<std::size_t>(picture.width) *
                                             static_cast<std::size_t>(picture.height) * 3,
                   "every row of a decoded picture is filled");
    } catch (const GameError&) {
    }
    return 0;
}
