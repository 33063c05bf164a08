/*
 * Passes each handler's cues to the relay and each track's end to the player, then has the player
 * deliver its notices last.
 */
#include "web/page_audio.h"

#include "engine/game.h"

PageAudio::PageAudio() : relay_(sounds_, writePageSettings, readPageSettings()) {}

void PageAudio::readSettings(Game& g) const {
    g.settings = readPageSettings();
}

void PageAudio::afterHandler(Game& g) {
    relay_.afterHandler(g);
    player_.deliverNotices();
}

void PageAudio::trackEnded(MediaPlayer::PlayTag tag, bool failed) {
    player_.trackEnded(tag, failed ? PlaybackResult::Failed : PlaybackResult::EndedNormally);
    player_.deliverNotices();
}
