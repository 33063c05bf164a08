#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds one JSON object on one line, keys in the order they are added, no spaces between
// tokens. Texts come out as valid UTF-8: any byte sequence that is not becomes U+FFFD.
class JsonLine {
  public:
    JsonLine& number(std::string_view key, std::int64_t value);
    JsonLine& boolean(std::string_view key, bool value);
    JsonLine& text(std::string_view key, std::string_view value);

    // An array of numbers: `count` of them, the i-th given by `at(i)`.
    template <typename At>
    JsonLine& numbers(std::string_view key, int count, At at) {
        openKey(key);
        out_ += '[';
        for (int i = 0; i < count; ++i) {
            if (i > 0) out_ += ',';
            out_ += std::to_string(at(i));
        }
        out_ += ']';
        return *this;
    }

    // A value that is already JSON text, such as a nested array.
    JsonLine& raw(std::string_view key, std::string_view json);

    // The finished object, without a line end.
    std::string str() const { return out_ + '}'; }

  private:
    void openKey(std::string_view key);
    std::string out_ = "{";
};

// value as a JSON string literal, quotes included.
std::string jsonString(std::string_view value);
