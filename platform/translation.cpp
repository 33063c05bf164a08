#include "platform/translation.h"

#include <utility>

namespace {

Catalogue& installed() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

void installCatalogue(Catalogue catalogue) {
    installed() = std::move(catalogue);
}

std::string translate(const char* context, const char* source) {
    const Catalogue& catalogue = installed();
    return catalogue ? catalogue(context, source) : std::string(source);
}

std::string translate(const char* context, std::string_view source) {
    return translate(context, std::string(source).c_str());
}

std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        auto place = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            out += values.begin()[place];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
