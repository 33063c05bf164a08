/*
 * Builds the text of one JSON object by appending to out_. Each adder calls openKey for the comma,
 * quoted key and colon, appends its value and returns the object so that calls chain. Keys and
 * texts go through jsonString, which asks utf8SequenceLength whether to copy a character or
 * replace a byte. Repeated keys are not detected.
 */
#include "tools/stage-sim/json_line.h"

#include <cstdio>

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 if there is none.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below: a sequence cut off by the end of the text counts as
    // malformed instead of being read past its end.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string jsonString(std::string_view value) {
    std::string out = "\"";
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char ch = static_cast<unsigned char>(value[i]);
        const std::size_t length = utf8SequenceLength(value, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid character
            // Skips one byte only, so a valid character right after a bad lead survives: E2 41
            // becomes U+FFFD and then "A".
            ++i;
            continue;
        }
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out.append(value, i, length);
        }
        i += length;
    }
    out += '"';
    return out;
}

void JsonLine::openKey(std::string_view key) {
    // out_ starts as "{", so a size of 1 means no member has been added and no comma is due.
    if (out_.size() > 1) out_ += ',';
    out_ += jsonString(key);
    out_ += ':';
}

JsonLine& JsonLine::number(std::string_view key, std::int64_t value) {
    openKey(key);
    out_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::boolean(std::string_view key, bool value) {
    openKey(key);
    out_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::text(std::string_view key, std::string_view value) {
    openKey(key);
    out_ += jsonString(value);
    return *this;
}

// The json text goes in unescaped and unchecked, so the caller must pass one complete JSON value.
JsonLine& JsonLine::raw(std::string_view key, std::string_view json) {
    openKey(key);
    out_ += json;
    return *this;
}
