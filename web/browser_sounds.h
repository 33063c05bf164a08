#pragma once

#include "platform/player_settings.h"
#include "sound/sound_player.h"

// The sounds of play through the page's Web Audio (Module.audio.sounds): each cue starts the
// effect the desktop's player would start, at the same pitch, from the same sound files. The
// page mixes them by the desktop mixer's rules, which it is told here once.
class BrowserSounds : public SoundPlayer {
  public:
    BrowserSounds();
    void play(const Cues& cues) override;
    void open() override;
    void release() override;
};

// The player's settings as the browser keeps them (its local storage); a new player's where
// there are none.
PlayerSettings readPageSettings();
void writePageSettings(const PlayerSettings& settings);
