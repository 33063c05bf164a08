/*
 * Keeps the state of one play at a time and leaves the sound to output_. Each end of a play goes
 * through endPlay into a queue, which deliverNotices empties when the owner calls it.
 */
#include "music/relayed_player.h"

#include "music/midi_file.h"
#include "music/player_messages.h"
#include "platform/error.h"

void RelayedPlayer::open() {
    if (playing_) output_.stop();
    endPlay(PlaybackResult::Superseded);
    // Cleared before the read, so a file that throws leaves no track open.
    open_track_.reset();
    // The track is read as the desktop reads it, so a missing or broken file says the same.
    loadMidiFile(file_);
    open_track_ = file_;
}

MediaPlayer::PlayTag RelayedPlayer::play() {
    if (!open_track_) throw GameError(translate("messages", kNothingOpen));
    // Before the tag grows, so the notice names the play cut off.
    endPlay(PlaybackResult::Superseded);
    playing_ = true;
    ++latest_;
    output_.play(*open_track_, latest_);
    return latest_;
}

void RelayedPlayer::stop() {
    if (!open_track_) throw GameError(translate("messages", kNothingOpen));
    if (playing_) output_.stop();
    endPlay(PlaybackResult::Aborted);
}

void RelayedPlayer::trackEnded(PlayTag tag, PlaybackResult result) {
    // A late report about an earlier play must not end the current one.
    if (tag == latest_) endPlay(result);
}

void RelayedPlayer::endPlay(PlaybackResult result) {
    if (!playing_) return;
    playing_ = false;
    notices_.emplace_back(result, latest_);
}

void RelayedPlayer::deliverNotices() {
    if (delivering_) return;
    delivering_ = true;
    try {
        while (!notices_.empty()) {
            const auto [result, tag] = notices_.front();
            // Removed before the call, so a handler that throws does not get the same notice
            // again.
            notices_.pop_front();
            if (notice_) notice_(result, tag);
        }
    } catch (...) {
        delivering_ = false;
        throw;
    }
    delivering_ = false;
}
