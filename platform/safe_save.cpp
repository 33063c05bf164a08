/*
 * Replaces a file by writing a temporary one beside it and renaming that into place.
 * saveFileSafely resolves links first, so that the checks, the temporary file and the rename all
 * concern the real file; then it clears stale temporaries and writes its own. Once that file is
 * open, a failure up to and including the rename removes it and ends in fail, which throws.
 */
#include "platform/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/translation.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const GameFile& file, const std::string& problem) {
    throw GameError(
        fillPlaces(translate("messages", "%1: cannot be saved: %2"), {file.name, problem}));
}

// The file a chain of links ends at; the path itself when it is no link.
fs::path followLinks(fs::path path) {
    // The limit ends a circle of links; the caller's stat then fails on the path returned, and the
    // save is refused.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        // A relative link counts from the folder that holds it, not from the working folder.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// With the prefix "my.dat.tmp", the entry "my.dat.tmp123" gives pid 123, while "my.dat.tmp" and
// "my.dat.tmp1x" are left alone.
bool isOurLeftover(const std::string& entry, const std::string& prefix, pid_t& pid) {
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string digits = entry.substr(prefix.size());
    // Nine digits at most keep the number within a 32-bit pid.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
        return false;
    }
    pid = static_cast<pid_t>(std::stol(digits));
    return true;
}

// Removes "<name>.tmp<pid>" files whose process is gone: a save it was making was cut off.
void removeLeftovers(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
        pid_t pid = 0;
        if (!isOurLeftover(entry.path().filename().string(), prefix, pid)) continue;
        if (pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only asks whether the process exists.
        if (pid > 0 && ::kill(pid, 0) == 0) continue;  // another game is saving right now
        if (pid > 0 && errno == EPERM) continue;       // alive, someone else's
        std::error_code ignored;
        fs::remove(entry.path(), ignored);
    }
}

void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void saveFileSafely(const GameFile& file, std::string_view bytes, MissingFolders folders) {
    const fs::path target = followLinks(file.path);
    mode_t mode = 0666;
    bool existed = false;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) fail(file, fileProblem(EISDIR));
        // The file's own permissions are respected even where the system would let us write.
        if ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            fail(file, translate("messages", "the file is read-only"));
        }
        existed = true;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(file, fileProblem(errno));
    }
    // A file that does not exist holds nothing: it is made whole, with its folder if need be.
    if (!existed) {
        std::error_code error;
        if (folders == MissingFolders::Create) {
            fs::create_directories(target.parent_path(), error);
        } else if (!target.parent_path().empty() && !fs::exists(target.parent_path(), error)) {
            fail(file, translate("messages", "its folder does not exist"));
        }
    }
    removeLeftovers(target);

    fs::path temporary = target;
    temporary += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Kept now, because the calls below may change errno.
        const int error_number = errno;
        fail(file, error_number == EACCES
                       ? translate("messages", "the game may not write in its folder")
                       : fileProblem(error_number));
    }
    // Does not return, since fail throws, so the write loop never adds a negative count.
    auto abandon = [&](int error_number) {
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(file, fileProblem(error_number));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        // A write may take fewer bytes than asked; the next one goes on from here.
        done += static_cast<std::size_t>(wrote);
    }
    // Set on the open file because the umask would cut a mode passed to open; a new file keeps
    // what the umask leaves of 0666.
    if (existed && ::fchmod(fd, mode) != 0) abandon(errno);
    // Must come before the rename, or a power loss could leave the file's name on data that never
    // reached the disk.
    if (::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int error_number = errno;
        ::unlink(temporary.c_str());
        fail(file, fileProblem(error_number));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(temporary.c_str());
        fail(file, fileProblem(error_number));
    }
    // The new file is in place by now, so a failed folder sync is not reported as a failed save.
    syncFolder(target.parent_path());
}
