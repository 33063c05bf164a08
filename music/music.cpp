#include "music/music.h"

#include <string>

#include "engine/game.h"
#include "records/progress_file.h"

namespace {

constexpr int TITLE_TRACK = 2;

// The button's caption, not the flag, says whether music is on.
const std::string CAPTION_ON = "MUSIC ON";
const std::string CAPTION_OFF = "MUSIC OFF";
const std::string FLAG_ON = "1";
const std::string FLAG_OFF = "0";
constexpr int TRACK_COUNT = 13;

// Any of the thirteen tracks, the one just heard included.
int randomTrack(std::int32_t n) {
    return n % TRACK_COUNT + 1;
}

}  // namespace

void playTrack(Game& g, int track) {
    g.mid.setFileName(g.files.content("mid/proje" + std::to_string(track) + ".mid"));
    g.mid.open();
    g.mid.play();
}

void music_bClick(Game& g) {
    if (g.form.music_b.caption == CAPTION_ON) {
        g.form.music_b.caption = CAPTION_OFF;
        g.state.music_flag = FLAG_OFF;
        g.state.progress_known[kMusicSwitchLine] = true;  // the player's choice is saved
        g.mid.stop();
        return;
    }
    g.form.music_b.caption = CAPTION_ON;
    g.state.music_flag = FLAG_ON;
    g.state.progress_known[kMusicSwitchLine] = true;
    // The number is drawn even when the title track is chosen, so the random sequence stays in
    // step whichever screen is showing.
    const std::int32_t n = g.random.next();
    playTrack(g, g.form.select_box.visible ? TITLE_TRACK : randomTrack(n));
}

void midNotify(Game& g, PlaybackResult result, MediaPlayer::PlayTag play) {
    // A track cut off by stop or by another track never starts a new one.
    if (result != PlaybackResult::EndedNormally) return;
    // A notice of an earlier play, delivered after the player chose another track, is late news:
    // the track the player chose goes on.
    if (play != g.mid.latestPlay()) return;
    if (g.state.music_flag != FLAG_ON) return;
    playTrack(g, randomTrack(g.random.next()));
}

void Button10Click(Game& g) {
    const int item = g.form.m_list.item_index;
    if (item == -1) return;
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
