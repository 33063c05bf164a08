/*
 * Passes play and stop on to the page's music player, naming each track by the address of its
 * recording.
 */
#include "web/browser_music.h"

#include <emscripten.h>

#include <filesystem>

EM_JS(void, zbMusicPlay, (const char* address, int tag),
      { Module.audio.music.play(UTF8ToString(address), tag); });
EM_JS(void, zbMusicStop, (), { Module.audio.music.stop(); });

void BrowserMusic::play(const GameFile& track, MediaPlayer::PlayTag tag) {
    // The temporary string outlives the call, and UTF8ToString copies it for the page.
    zbMusicPlay(recordingOf(track).c_str(), tag);
}

void BrowserMusic::stop() {
    zbMusicStop();
}

std::string recordingOf(const GameFile& track) {
    return "music/" + std::filesystem::path(track.name).stem().string() + ".opus";
}
