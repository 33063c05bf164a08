#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/media_player.h"

// A media player that leaves the sound to an output it does not own (the page's audio element
// plays a recording of each track) and keeps the player's promises itself: a track is opened by
// reading its MIDI file as the desktop's player does, every play has a growing tag and exactly
// one notice, and no notice is sent inside open, play or stop. Notices wait in a queue until the
// owner delivers them, between events.
class RelayedPlayer : public MediaPlayer {
  public:
    // Where the sound is made. Both calls return at once; the output reports a play's end
    // through trackEnded with the tag it was given.
    class Output {
      public:
        virtual ~Output() = default;
        // Plays the track's recording from its start, in place of anything playing.
        virtual void play(const GameFile& track, PlayTag tag) = 0;
        virtual void stop() = 0;
    };

    explicit RelayedPlayer(Output& output) : output_(output) {}

    void setFileName(const GameFile& file) override { file_ = file; }
    void open() override;
    PlayTag play() override;
    PlayTag latestPlay() const override { return latest_; }
    void stop() override;
    void setNotice(Notice notice) override { notice_ = std::move(notice); }

    // The output's word that the play `tag` ran to its end, or could not be played: its notice,
    // unless that play was already cut off and had its notice.
    void trackEnded(PlayTag tag, PlaybackResult result);

    // Sends the notices waiting, oldest first, those sent meanwhile too. A call made while
    // notices are being sent returns at once: the running one sends them all.
    void deliverNotices();

  private:
    // The play running, if any, ends with `result`.
    void endPlay(PlaybackResult result);

    Output& output_;
    Notice notice_;
    GameFile file_;
    std::optional<GameFile> open_track_;
    PlayTag latest_ = 0;
    bool playing_ = false;
    std::deque<std::pair<PlaybackResult, PlayTag>> notices_;
    bool delivering_ = false;
};
