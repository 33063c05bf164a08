/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "sim/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/error.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "stage-sim-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so path_ is set from pattern only
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw GameError("Cannot make a temporary folder. " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
