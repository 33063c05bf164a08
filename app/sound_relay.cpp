/*
 * Settles changed settings before playing, so a handler's cues already meet the sound switch it
 * left.
 */
#include "app/sound_relay.h"

#include "app/frame_probe.h"
#include "engine/game.h"
#include "sound/sound_player.h"

void SoundRelay::afterHandler(Game& g) {
    if (g.settings != saved_) {
        saved_ = g.settings;
        if (save_) save_(saved_);
        if (player_ && saved_.sound) player_->open();
        if (player_ && !saved_.sound) player_->release();
    }
    if (player_ && g.settings.sound && !g.state.cues.empty()) {
        frame_probe::cues(static_cast<int>(g.state.cues.size()));
        player_->play(g.state.cues);
    }
    // Cleared even when unplayed, so cues made while sound is off are not heard later.
    g.state.cues.clear();
}
