#include "platform/translation.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {

Catalogue& installed() {
    static Catalogue catalogue;
    return catalogue;
}

// Changes whenever a catalogue is installed: every thread's answers kept before are then stale.
std::atomic<std::uint64_t> catalogue_generation{0};

// The answers already given, so that a text drawn every tick (a block's label) is looked up once:
// a catalogue's answer costs conversions and copies. Each thread keeps its own; a program asks
// for a few hundred texts at most, and a wild one that asked for more only starts afresh.
class Answers {
  public:
    const std::string& of(const char* context, std::string_view source) {
        if (const std::uint64_t now = catalogue_generation.load(); now != generation_) {
            texts_.clear();
            generation_ = now;
        }
        key_.assign(context);
        key_ += '\x04';  // as Qt's catalogues join a context and its text
        key_ += source;
        if (auto found = texts_.find(key_); found != texts_.end()) return found->second;
        if (texts_.size() >= kMostTexts) texts_.clear();
        const Catalogue& catalogue = installed();
        std::string source_text(source);
        std::string text = catalogue ? catalogue(context, source_text.c_str()) : source_text;
        return texts_.emplace(key_, std::move(text)).first->second;
    }

  private:
    static constexpr std::size_t kMostTexts = 4096;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
    std::uint64_t generation_ = 0;
    std::string key_;
};

}  // namespace

void installCatalogue(Catalogue catalogue) {
    installed() = std::move(catalogue);
    ++catalogue_generation;
}

std::string translate(const char* context, const char* source) {
    return translate(context, std::string_view(source));
}

std::string translate(const char* context, std::string_view source) {
    thread_local Answers answers;
    return answers.of(context, source);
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
