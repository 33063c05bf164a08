#include "music/soundfont.h"

#include "platform/error.h"
#include "platform/translation.h"

std::vector<std::filesystem::path> generalMidiSoundFonts() {
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

std::filesystem::path findSoundFont(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        std::error_code ignored;
        // default-GM.sf2 is a link that may point nowhere when its package is gone.
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    throw GameError(
        translate("messages", "no General MIDI SoundFont found: install timgm6mb-soundfont"));
}
