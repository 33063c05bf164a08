#include "music/music.h"

#include <cassert>

#include "engine/game.h"
#include "engine/music_track.h"
#include "records/progress_file.h"

namespace {

constexpr int kTrackCount = 13;

// Any of the thirteen tracks, the one just heard included.
int randomTrack(std::int32_t n) {
    return n % kTrackCount + 1;
}

}  // namespace

void music_bClick(Game& g) {
    if (g.form.music_b.caption == kMusicOnCaption) {
        g.form.music_b.caption = kMusicOffCaption;
        g.state.music_flag = kMusicOff;
        g.state.progress_known[kMusicSwitchLine] = true;  // the player's choice is saved
        g.mid.stop();
        return;
    }
    g.form.music_b.caption = kMusicOnCaption;
    g.state.music_flag = kMusicOn;
    g.state.progress_known[kMusicSwitchLine] = true;
    // The number is drawn even when the title track is chosen, so the random sequence stays in
    // step whichever screen is showing.
    const std::int32_t n = g.random.next();
    playTrack(g, g.form.select_box.visible ? kTitleTrack : randomTrack(n));
}

void midNotify(Game& g, PlaybackResult result, MediaPlayer::PlayTag play) {
    // A track cut off by stop or by another track never starts a new one.
    if (result != PlaybackResult::EndedNormally) return;
    // A notice of an earlier play, delivered after the player chose another track, is late news:
    // the track the player chose goes on.
    if (play != g.mid.latestPlay()) return;
    if (!musicOn(g.state)) return;
    playTrack(g, randomTrack(g.random.next()));
}

void Button10Click(Game& g) {
    const int item = g.form.m_list.item_index;
    if (item == -1) return;
    assert(item >= 0 && item < kTrackCount);  // the library lists every track once
    playTrack(g, item + 1);
}

void m_bClick(Game& g) {
    g.form.Timer4.setEnabled(true);
    g.form.m_box.visible = true;
}

void Button3Click(Game& g) {
    g.form.Timer4.setEnabled(false);
    g.form.m_box.visible = false;
}
