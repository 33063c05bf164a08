#pragma once

#include <filesystem>

// A private folder under the system's temporary folder, removed with everything in it when the
// object goes. The simulated game uses it as its program folder.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
