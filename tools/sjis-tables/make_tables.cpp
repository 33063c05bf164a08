// Writes code page 932 as C++ tables, taken from this machine's iconv: what every Shift-JIS code
// decodes to and what every character of the Basic Multilingual Plane encodes to. A platform
// whose own iconv lacks the code page (WebAssembly's) converts with these tables and gets the
// desktop's bytes.
//
//   make-sjis-tables sjis_tables.inc
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kNone = 0xFFFF;  // no character: U+FFFF is a noncharacter

class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "error: iconv has no conversion from %s to %s\n", from, to);
            std::exit(1);
        }
    }
    ~Iconv() { iconv_close(cd_); }

    // The whole input converted, or nothing; `incomplete` tells an input cut short.
    bool convert(const std::string& in, std::string& out, bool* incomplete = nullptr) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[16];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        if (incomplete) *incomplete = result == static_cast<std::size_t>(-1) && errno == EINVAL;
        if (result == static_cast<std::size_t>(-1) || inLeft != 0) return false;
        out.assign(buffer, static_cast<std::size_t>(outPtr - buffer));
        return true;
    }

  private:
    iconv_t cd_;
};

// The code point of one character in UTF-32 (native byte order).
std::uint32_t codePointOf(const std::string& utf32) {
    std::uint32_t c = 0;
    for (std::size_t i = 0; i < 4 && i < utf32.size(); ++i) {
        c |= std::uint32_t{static_cast<unsigned char>(utf32[i])} << (8 * i);
    }
    return c;
}

std::uint16_t decoded(Iconv& decoder, const std::string& bytes) {
    std::string utf32;
    if (!decoder.convert(bytes, utf32) || utf32.size() != 4) return kNone;
    const std::uint32_t c = codePointOf(utf32);
    return c < kNone ? static_cast<std::uint16_t>(c) : kNone;
}

void printRow(const char* name, const std::vector<std::uint16_t>& values) {
    std::printf("constexpr std::uint16_t %s[] = {", name);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::printf("%s0x%04X,", i % 12 == 0 ? "\n    " : " ", values[i]);
    }
    std::printf("\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !std::freopen(argv[1], "w", stdout)) {
        std::fprintf(stderr, "usage: make-sjis-tables OUTPUT\n");
        return 2;
    }
    Iconv decoder("UTF-32LE", "CP932");
    Iconv encoder("CP932", "UTF-32LE");

    // Single bytes, and which bytes lead a two-byte code (iconv wants more after them).
    std::vector<std::uint16_t> single(256, kNone);
    std::vector<bool> lead(256, false);
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        std::string utf32;
        bool incomplete = false;
        if (!decoder.convert(byte, utf32, &incomplete)) {
            lead[b] = incomplete;
            continue;
        }
        single[b] = decoded(decoder, byte);
    }

    // Two-byte codes: one row of 256 trail bytes for every lead byte.
    std::vector<std::uint16_t> rowOfLead(256, kNone);
    std::vector<std::uint16_t> pairs;
    for (int l = 0; l < 256; ++l) {
        if (!lead[l]) continue;
        rowOfLead[l] = static_cast<std::uint16_t>(pairs.size() / 256);
        for (int t = 0; t < 256; ++t) {
            pairs.push_back(
                decoded(decoder, std::string{static_cast<char>(l), static_cast<char>(t)}));
        }
    }

    // Every character of the BMP that has a code, with the code iconv writes for it.
    std::vector<std::uint16_t> characters;
    std::vector<std::uint16_t> codes;
    for (std::uint32_t c = 0; c < kNone; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string utf32{static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                                '\0', '\0'};
        std::string sjis;
        if (!encoder.convert(utf32, sjis) || sjis.empty() || sjis.size() > 2) continue;
        characters.push_back(static_cast<std::uint16_t>(c));
        codes.push_back(static_cast<std::uint16_t>(
            sjis.size() == 1 ? static_cast<unsigned char>(sjis[0])
                             : (static_cast<unsigned char>(sjis[0]) << 8) |
                                   static_cast<unsigned char>(sjis[1])));
    }

    std::printf("// Made by tools/sjis-tables from the build machine's iconv; do not edit.\n");
    std::printf("constexpr std::uint16_t kNoCharacter = 0x%04X;\n", kNone);
    printRow("kSingleByte", single);
    printRow("kRowOfLead", rowOfLead);
    printRow("kTwoBytes", pairs);
    std::printf("// Sorted by character.\n");
    printRow("kEncodedCharacters", characters);
    printRow("kEncodedCodes", codes);
    return std::fclose(stdout) == 0 ? 0 : 1;
}
