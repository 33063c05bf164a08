/*
 * Does both text conversions with TableConverter; a program links this or the iconv version.
 */
#include "platform/table_converter.h"
#include "platform/text_codec.h"

std::string sjisToUtf8(std::string_view sjis) {
    return decodeSjisWith<TableConverter>(sjis);
}

std::string utf8ToSjis(std::string_view utf8) {
    return encodeSjisWith<TableConverter>(utf8);
}
