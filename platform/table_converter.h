#pragma once

#include <string>
#include <string_view>

#include "platform/text_conversion.h"

// The game's text conversion (code page 932) from tables that the build takes from the build
// machine's iconv (tools/sjis-tables), for a platform whose C library lacks the code page. It
// converts every text as IconvConverter does on the machine the tables came from.
class TableConverter {
  public:
    explicit TableConverter(Conversion direction) : direction_(direction) {}

    ConversionStop convert(std::string_view& in, std::string& out);

  private:
    Conversion direction_;
};
