/*
 * Builds the track's path from its number, then loads, opens and plays it.
 */
#include "engine/music_track.h"

#include "engine/game.h"
#include "platform/integer.h"

void playTrack(Game& g, int track) {
    g.mid.setFileName(g.files.content("mid/proje" + decimal(track) + ".mid"));
    g.mid.open();
    g.mid.play();
}
