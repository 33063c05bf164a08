#pragma once

#include <string>
#include <vector>

#include "sound/sound_player.h"

// A sound player that plays nothing and writes down what it was given: every cue in order, and
// "open" and "release" as they come.
class RecordingSoundPlayer : public SoundPlayer {
  public:
    void play(const Cues& cues) override { played.insert(played.end(), cues.begin(), cues.end()); }
    void open() override { log.push_back("open"); }
    void release() override { log.push_back("release"); }

    Cues played;
    std::vector<std::string> log;
};
