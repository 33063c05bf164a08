#pragma once

#include "app/sound_relay.h"
#include "music/relayed_player.h"
#include "web/browser_music.h"
#include "web/browser_sounds.h"

struct Game;

// The page's music and sounds of play, kept beside the game: the music player the game is made
// with, and the relay that hands each handler's cues to Web Audio and keeps the SOUND switch in
// the browser's storage, as the window's relay keeps it in the settings file.
class PageAudio {
  public:
    PageAudio();

    MediaPlayer& player() { return player_; }
    // The SOUND switch as the player left it; before the window is made.
    void readSettings(Game& g) const;

    // After every handler: its cues, a change of the switch, and the music's notices, which
    // reach the game through the notice the player was given.
    void afterHandler(Game& g);
    // The page's word that the play `tag` came to its end, or could not be played.
    void trackEnded(MediaPlayer::PlayTag tag, bool failed);

  private:
    BrowserMusic music_;
    RelayedPlayer player_{music_};
    BrowserSounds sounds_;
    SoundRelay relay_;
};
