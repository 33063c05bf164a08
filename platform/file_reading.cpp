#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/error.h"

namespace {

const char* kindName(FileKind kind) {
    switch (kind) {
        case FileKind::StageMap:
            return "stage map";
        case FileKind::Picture:
            return "picture";
        case FileKind::Music:
            return "music file";
        case FileKind::File:
            break;
    }
    return "file";
}

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string fileProblem(int error_number, FileKind kind) {
    switch (error_number) {
        case ENOENT:
            return std::string("the ") + kindName(kind) + " is missing";
        case EISDIR:
            return "this is a folder where a file should be";
        case ENOTDIR:
            return "a part of its folder is a file, not a folder";
        case EACCES:
        case EPERM:
            return "the game is not allowed to use this file (permission denied)";
        case EROFS:
            return "the disk is read-only";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case ELOOP:
            return "its link points in a circle";
        default:
            return std::strerror(error_number);
    }
}

std::string readFileBytes(const GameFile& file, FileKind kind, std::size_t maxBytes) {
    auto refuse = [&](const std::string& why) { throw GameError(file.name + ": " + why); };
    auto fail = [&](int error_number) { refuse(fileProblem(error_number, kind)); };
    // Not blocking, so that a pipe in the file's place cannot hold the game up before it is
    // refused.
    Descriptor in{::open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) fail(errno);
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) fail(errno);
    if (S_ISDIR(info.st_mode)) fail(EISDIR);
    if (!S_ISREG(info.st_mode)) refuse("this is no ordinary file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        refuse("the file is larger than " + std::to_string(maxBytes / 1024) + " KB");
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The file may grow while it is read; what counts is what the limit lets in.
        if (bytes.size() > maxBytes) {
            refuse("the file is larger than " + std::to_string(maxBytes / 1024) + " KB");
        }
    }
    return bytes;
}
