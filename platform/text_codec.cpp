/*
 * Runs both text conversions through the shared rules with IconvConverter.
 */
#include "platform/text_codec.h"

#include "platform/iconv_converter.h"

std::string sjisToUtf8(std::string_view sjis) {
    return decodeSjisWith<IconvConverter>(sjis);
}

std::string utf8ToSjis(std::string_view utf8) {
    return encodeSjisWith<IconvConverter>(utf8);
}
