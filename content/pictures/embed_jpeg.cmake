# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DINPUT=<jpeg> -DOUTPUT=<cpp> -P embed_jpeg.cmake
# Writes resultPictureJpeg() returning the file's bytes.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
    message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Twenty bytes a line keeps the file readable.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Made by the build from the result picture; do not edit.
#include \"app/result_picture.h\"

namespace {
const unsigned char kBytes[] = {
    ${bytes}
};
}  // namespace

std::string_view resultPictureJpeg() {
    return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};
}
")
