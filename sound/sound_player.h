#pragma once

#include "engine/cue.h"

// Where the sounds of play go: the window hands over the cues of each handler while sound is on.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    // Starts the sound of each cue, in order. Returns at once: nothing here waits for audio.
    virtual void play(const Cues& cues) = 0;
    // Sound is switched on: gets the audio device ready without waiting for it.
    virtual void open() = 0;
    // Sound is switched off: lets go of the audio device until the next play.
    virtual void release() = 0;
};
