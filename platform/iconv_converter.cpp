/*
 * Wraps one iconv descriptor that converts in a single direction. Each call to convert consumes
 * its input view from the front and appends to the output, so on an early stop the caller still
 * has the converted part and the rest.
 */
#include "platform/iconv_converter.h"

#include <cerrno>

namespace {

constexpr const char* kShiftJis = "CP932";
constexpr const char* kUtf8 = "UTF-8";

}  // namespace

IconvConverter::IconvConverter(Conversion direction) {
    const bool decoding = direction == Conversion::SjisToUtf8;
    const char* to = decoding ? kUtf8 : kShiftJis;
    const char* from = decoding ? kShiftJis : kUtf8;
    cd_ = iconv_open(to, from);
    // Throwing from the constructor means the destructor does not run, so the failed handle is
    // never closed.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
        throw GameError(
            fillPlaces(translate("messages", "cannot convert text from %1 to %2"), {from, to}));
    }
}

IconvConverter::~IconvConverter() {
    iconv_close(cd_);
}

ConversionStop IconvConverter::convert(std::string_view& in, std::string& out) {
    char buffer[256];
    while (!in.empty()) {
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        // Saved at once, since the append below may change errno.
        const int error = errno;
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        in.remove_prefix(in.size() - inLeft);
        if (result != static_cast<size_t>(-1)) continue;
        // The buffer was full, not the text wrong; the loop goes on with the remaining input.
        if (error == E2BIG) continue;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return error == EINVAL ? ConversionStop::Incomplete : ConversionStop::Invalid;
    }
    return ConversionStop::Done;
}
