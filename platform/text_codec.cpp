#include "platform/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "platform/error.h"
#include "platform/translation.h"

namespace {

constexpr const char* kShiftJis = "CP932";
constexpr const char* kUtf8 = "UTF-8";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw GameError(
                fillPlaces(translate("messages", "cannot convert text from %1 to %2"), {from, to}));
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    enum class Stop { Done, Invalid, Incomplete };

    // Converts as much of `in` as it can, appending to `out`. On return `in` holds what was not
    // converted; the result tells why conversion stopped.
    Stop convert(std::string_view& in, std::string& out) {
        char buffer[256];
        while (!in.empty()) {
            char* inPtr = const_cast<char*>(in.data());
            size_t inLeft = in.size();
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            const int error = errno;
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            in.remove_prefix(in.size() - inLeft);
            if (result != static_cast<size_t>(-1)) continue;
            if (error == E2BIG) continue;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
            return error == EINVAL ? Stop::Incomplete : Stop::Invalid;
        }
        return Stop::Done;
    }

  private:
    iconv_t cd_;
};

}  // namespace

std::string sjisToUtf8(std::string_view sjis) {
    Converter converter(kUtf8, kShiftJis);
    std::string utf8;
    utf8.reserve(sjis.size() * 3 / 2);
    while (!sjis.empty()) {
        switch (converter.convert(sjis, utf8)) {
            case Converter::Stop::Done:
                break;
            case Converter::Stop::Invalid:
                // Skip only the offending byte: a bad trail byte may still start a character.
                utf8 += kReplacement;
                sjis.remove_prefix(1);
                break;
            case Converter::Stop::Incomplete:
                // A lead byte cut off by the end of the text.
                utf8 += kReplacement;
                sjis = {};
                break;
        }
    }
    return utf8;
}

namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string utf8ToSjis(std::string_view utf8) {
    Converter converter(kShiftJis, kUtf8);
    std::string sjis;
    sjis.reserve(utf8.size());
    std::string_view rest = utf8;
    if (converter.convert(rest, sjis) != Converter::Stop::Done) {
        // The character the conversion stopped at, and its column counted in characters.
        const std::string_view before = utf8.substr(0, utf8.size() - rest.size());
        const auto column = 1 + std::count_if(before.begin(), before.end(),
                                              [](char c) { return !continuesCharacter(c); });
        size_t length = 1;
        while (length < rest.size() && continuesCharacter(rest[length])) ++length;
        throw GameError(fillPlaces(
            translate("messages",
                      "cannot write \"%1\" in Shift-JIS: Shift-JIS has no code for \"%2\" in "
                      "column %3"),
            {utf8, rest.substr(0, length), std::to_string(column)}));
    }
    return sjis;
}
