#include <csetjmp>
#include <cstdio>
#include <string>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/picture.h"
#include "platform/translation.h"

namespace {

// The largest picture control is the result picture's, 401 x 146. A picture sixteen times its
// area is more than any control can show; a header that claims more is damaged or hostile, and
// is refused before libjpeg allocates anything for it.
constexpr long long kMaxPixels = 16LL * 401 * 146;

// What libjpeg may allocate for one picture. A progressive picture keeps its coefficients for
// the whole frame; this is ample for the largest allowed one.
constexpr long kMaxDecoderMemory = 64L * 1024 * 1024;

// A picture file larger than this is not one of ours.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours jumps back
// to the decoder with the message, so a bad file becomes an error of ours instead of an exit.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failDecoding(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A file that ends early is only a warning to libjpeg, which fills the rest of the picture with
// grey. For us it is a damaged file.
void onMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) failDecoding(info);
    if (level < 0) ++info->err->num_warnings;
}

void ignoreOutput(j_common_ptr) {}

// Everything libjpeg touches lives here, outside the function that calls setjmp, and is
// trivially destructible, so the jump skips no destructor.
struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    const char* problem = nullptr;  // set for failures that libjpeg does not report itself
};

// Closes the decompressor whichever way decoding ends.
class DecoderGuard {
  public:
    explicit DecoderGuard(Decoder& decoder) : decoder_(decoder) {}
    ~DecoderGuard() { jpeg_destroy_decompress(&decoder_.info); }
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;

  private:
    Decoder& decoder_;
};

// Returns false when libjpeg failed (the message is in decoder.errors.message) or the picture
// cannot be used (decoder.problem). No object with a destructor may live in this function.
bool decodeInto(std::string_view bytes, Decoder& decoder, Picture& picture) {
    jpeg_decompress_struct& info = decoder.info;
    info.err = jpeg_std_error(&decoder.errors.base);
    decoder.errors.base.error_exit = failDecoding;
    decoder.errors.base.emit_message = onMessage;
    decoder.errors.base.output_message = ignoreOutput;
    if (setjmp(decoder.errors.jump)) return false;

    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The header's size, checked before jpeg_start_decompress allocates the frame's buffers.
    const long long pixels =
        static_cast<long long>(info.image_width) * static_cast<long long>(info.image_height);
    if (pixels <= 0 || pixels > kMaxPixels) {
        decoder.problem = TRANSLATABLE("messages", "its size is larger than the game can show");
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    if (info.output_components != 3) {
        decoder.problem = TRANSLATABLE("messages", "its colours cannot be shown as RGB");
        return false;
    }
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) *
                       static_cast<std::size_t>(picture.height) * 3);

    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.rgb.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

Picture decodeJpeg(std::string_view bytes, std::string_view name) {
    Decoder decoder;
    Picture picture;
    bool decoded = false;
    {
        DecoderGuard guard(decoder);
        decoded = decodeInto(bytes, decoder, picture);
    }
    if (!decoded) {
        const std::string problem =
            decoder.problem ? translate("messages", decoder.problem) : decoder.errors.message;
        throw GameError(fillPlaces(translate("messages", "%1: the picture cannot be read: %2"),
                                   {name, problem}));
    }
    return picture;
}

Picture loadJpegFile(const GameFile& file) {
    return decodeJpeg(readFileBytes(file, FileKind::Picture, kMaxFileBytes), file.name);
}
