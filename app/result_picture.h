#pragma once

#include <string_view>

// The JPEG bytes of the result panel's picture, built into the program from our artwork.
std::string_view resultPictureJpeg();
