/*
 * Reads a game file whole and words its failures for the player in the game's language. System
 * error numbers go through fileProblem, which chooses a translated sentence; the refusals without
 * such a number bring their own text. Both end in one GameError that starts with the file's game
 * name. The descriptor closes itself when that exception leaves the function.
 */
#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "platform/translation.h"

namespace {

// Gives the untranslated text; fileProblem passes it to translate.
const char* missing(FileKind kind) {
    switch (kind) {
        case FileKind::StageMap:
            return TRANSLATABLE("messages", "the stage map is missing");
        case FileKind::Picture:
            return TRANSLATABLE("messages", "the picture is missing");
        case FileKind::Music:
            return TRANSLATABLE("messages", "the music file is missing");
        case FileKind::File:
            break;
    }
    return TRANSLATABLE("messages", "the file is missing");
}

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// The file kind matters for ENOENT alone. Numbers not listed here get the system's own
// description, which does not go through translate.
std::string fileProblem(int error_number, FileKind kind) {
    switch (error_number) {
        case ENOENT:
            return translate("messages", missing(kind));
        case EISDIR:
            return translate("messages", "this is a folder where a file should be");
        case ENOTDIR:
            return translate("messages", "a part of its folder is a file, not a folder");
        case EACCES:
        case EPERM:
            return translate("messages",
                             "the game is not allowed to use this file (permission denied)");
        case EROFS:
            return translate("messages", "the disk is read-only");
        case ENOSPC:
        // A used-up quota is told as a full disk, though others may still have room on it.
        case EDQUOT:
            return translate("messages", "the disk is full");
        case ELOOP:
            return translate("messages", "its link points in a circle");
        default:
            return std::strerror(error_number);
    }
}

std::string readFileBytes(const GameFile& file, FileKind kind, std::size_t maxBytes) {
    // Both helpers throw, so the code after a failed check runs only when the check passed.
    auto refuse = [&](const std::string& why) { throw GameError(file.name + ": " + why); };
    auto fail = [&](int error_number) { refuse(fileProblem(error_number, kind)); };
    // Not blocking, so that a pipe in the file's place cannot hold the game up before it is
    // refused.
    Descriptor in{::open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) fail(errno);
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) fail(errno);
    // Opening a folder for reading succeeds on Linux, so the error number is supplied here by
    // hand.
    if (S_ISDIR(info.st_mode)) fail(EISDIR);
    if (!S_ISREG(info.st_mode)) refuse(translate("messages", "this is no ordinary file"));
    // A file of exactly maxBytes is accepted. At the default limit the message says 16384 KB.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        refuse(fillPlaces(translate("messages", "the file is larger than %1 KB"),
                          {std::to_string(maxBytes / 1024)}));
    }
    std::string bytes;
    // Data is added a buffer at a time and the limit checked after each, so the string exceeds
    // maxBytes by at most 65536 bytes before the refusal.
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
            refuse(fillPlaces(translate("messages", "the file is larger than %1 KB"),
                              {std::to_string(maxBytes / 1024)}));
        }
    }
    return bytes;
}
