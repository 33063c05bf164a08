#include "platform/line_list.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "platform/error.h"
#include "platform/integer.h"

LineList LineList::fromBytes(std::string_view bytes) {
    LineList list;
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char ch = bytes[i];
        if (ch == '\r' || ch == '\n') {
            list.lines_.emplace_back(bytes.substr(start, i - start));
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) list.lines_.emplace_back(bytes.substr(start));
    list.changed();
    return list;
}

void LineList::loadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw GameError("Cannot open file \"" + path.string() + "\". " + std::strerror(errno));
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw GameError("Cannot read file \"" + path.string() + "\".");
    LineList loaded = fromBytes(bytes);
    lines_ = std::move(loaded.lines_);
    source_ = path;
    changed();
}

void LineList::saveToFile(const std::filesystem::path& path) const {
    std::string bytes;
    for (const auto& line : lines_) {
        bytes += line;
        bytes += "\r\n";
    }
    auto temporary = path;
    temporary += ".tmp" + std::to_string(::getpid());
    auto fail = [&](const std::string& why) {
        std::remove(temporary.c_str());
        throw GameError("Cannot write file \"" + path.string() + "\". " + why);
    };
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) fail(std::strerror(errno));
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    int saved_errno = errno;
    written = std::fflush(out) == 0 && written;
    if (written) written = ::fsync(::fileno(out)) == 0;
    if (!written) saved_errno = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        saved_errno = errno;
    }
    if (!written) fail(std::strerror(saved_errno));
    if (std::rename(temporary.c_str(), path.c_str()) != 0) fail(std::strerror(errno));
}

// Counted across all lists, so that a list assigned from another never takes a number its view
// has already seen for other lines.
void LineList::changed() {
    static std::atomic<std::uint64_t> last{0};
    revision_ = ++last;
}

const std::string& LineList::line(int i) const {
    if (i < 0 || i >= count()) {
        throw GameError("List index out of bounds (" + std::to_string(i) + ")" +
                        (source_.empty() ? std::string() : " in \"" + source_.string() + "\""));
    }
    return lines_[static_cast<std::size_t>(i)];
}

void LineList::replace(int i, std::string text) {
    if (i == count()) {
        lines_.push_back(std::move(text));
        changed();
        return;
    }
    if (i < 0 || i > count()) {
        throw GameError("List index out of bounds (" + std::to_string(i) + ")");
    }
    lines_[static_cast<std::size_t>(i)] = std::move(text);
    changed();
}

std::int32_t LineList::integerAt(int i) const {
    const std::string& text = line(i);
    std::string where = "line " + std::to_string(i);
    if (!source_.empty()) where += " of \"" + source_.string() + "\"";
    return parseInteger(text, where);
}
