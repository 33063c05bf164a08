#pragma once

#include <string>

// The bytes of a small JPEG picture of one colour, made with libjpeg's compressor, for tests
// that need a title picture that loads.
std::string smallJpeg(int width = 8, int height = 4);
