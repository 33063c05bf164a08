#pragma once

#include <functional>

#include "platform/game_files.h"

// How one play of a track ended, as the end-of-playback notice reports it.
enum class PlaybackResult { EndedNormally, Superseded, Aborted, Failed };

// The media player that plays the MIDI music. Every call returns at once; playback runs on its
// own. Each play gets exactly one notice; closing or stopping a track whose play already had its
// notice sends none.
class MediaPlayer {
  public:
    // Each play is tagged with a number that grows with every play; its notice carries the tag,
    // so a notice that arrives after a newer play started can be told apart.
    using PlayTag = int;
    using Notice = std::function<void(PlaybackResult, PlayTag)>;
    virtual ~MediaPlayer() = default;

    // Names the file that the next open uses.
    virtual void setFileName(const GameFile& file) = 0;
    // Closes any open track (which silences it and sends its notice as Superseded), then opens
    // the named file. Throws GameError when the file is missing or cannot be played.
    virtual void open() = 0;
    // Plays the open track from its start and returns the play's tag; exactly one notice follows
    // (a play still running is superseded). Throws GameError when no track is open.
    virtual PlayTag play() = 0;
    // The tag of the latest play (0 before the first).
    virtual PlayTag latestPlay() const = 0;
    // Stops the open track (its notice says Aborted). Throws GameError when no track is open.
    virtual void stop() = 0;
    // Where notices go; set once by whoever owns the game. A real player calls it on a thread of
    // its own, never inside open, play or stop: the owner forwards each notice to the window's
    // thread (a queued call) and runs midNotify there, between other events. It must return
    // promptly. A destroyed player sends no more notices.
    virtual void setNotice(Notice notice) = 0;
};
