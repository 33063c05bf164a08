/*
 * Reads an ordinary file into a string, up to a limit, and turns each failure into a GameError
 * worded for the player. The file is opened first and examined through its descriptor, so the
 * checks and the reading concern the same file even if the path is replaced meanwhile. The
 * reported size merely sets the first buffer; the end of the file decides the length.
 */
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/error.h"

namespace {

// Closes the descriptor whichever way reading ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string whyNotOpened(int error) {
    switch (error) {
        case ENOENT:
            return "the file is missing";
        case EACCES:
        case EPERM:
            return "it may not be read";
        case ENOTDIR:
            return "a folder on its path is a file";
        default:
            return std::string("it cannot be opened (") + std::strerror(error) + ")";
    }
}

// Rounds nothing: 16777216 becomes "16 MB", while 1500 stays "1500 bytes".
std::string sizeInWords(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return std::to_string(bytes / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string readFileBytes(const std::filesystem::path& path, std::string_view failure,
                          std::size_t maxBytes) {
    // Always throws; the string return type lets callers write `return fail(...)`.
    auto fail = [&](const std::string& why) -> std::string {
        throw GameError(std::string(failure) + why);
    };
    // Not blocking, so a pipe in the file's place cannot hold the game up before it is refused.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return fail(whyNotOpened(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return fail(whyNotOpened(errno));
    if (S_ISDIR(info.st_mode)) return fail("it is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return fail("it is not an ordinary file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return fail("it is larger than " + sizeInWords(maxBytes));
    }

    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    // The size may change while we read; what is there when the reading ends counts.
    for (;;) {
        // A full buffer needs room for one more read to see the end. With 5000 bytes and a limit
        // of 10000 it grows to 9096, the next read gives 0, and the final resize cuts it back to
        // 5000.
        if (filled == bytes.size()) {
            if (bytes.size() >= maxBytes) break;
            bytes.resize(std::min(maxBytes, bytes.size() + 4096));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(std::string("it cannot be read (") + std::strerror(errno) + ")");
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}
