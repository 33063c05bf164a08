#pragma once

#include <string>

#include "music/relayed_player.h"

// The music as the page plays it: each track's recording, made from its MIDI file when the page
// was built, played by the page's audio element (Module.audio.music). The page reports a play's
// end back to the module with the play's tag.
class BrowserMusic : public RelayedPlayer::Output {
  public:
    void play(const GameFile& track, MediaPlayer::PlayTag tag) override;
    void stop() override;
};

// Where the page finds the recording of a track: mid/proje3.mid is music/proje3.opus.
std::string recordingOf(const GameFile& track);
