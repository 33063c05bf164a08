#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

#include "platform/text_conversion.h"

// The game's text conversion through the C library's iconv (code page 932). Throws GameError
// when the library lacks the code page.
class IconvConverter {
  public:
    explicit IconvConverter(Conversion direction);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    ConversionStop convert(std::string_view& in, std::string& out);

  private:
    iconv_t cd_;
};
