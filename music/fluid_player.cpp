/*
 * Plays MIDI tracks through FluidSynth with one background thread, started by the first open,
 * which loads the library, the device and the SoundFont. After loading, a track is rendered by the
 * device's callback, rendered unheard at the clock's pace, or merely timed by the clock. Callers,
 * that thread and the callback share the play state under mutex_, and a change that concerns the
 * thread wakes it through wake_. A play's end is queued by endPlay and handed to the owner by run.
 * A track must be open before play or stop.
 */
#include "music/fluid_player.h"

#include <array>

#include "music/fluid_library.h"
#include "music/player_messages.h"
#include "music/sound_log.h"
#include "music/synth.h"
#include "music/track_renderer.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace {

using Clock = std::chrono::steady_clock;

// About 23 ms of sound a block when the clock paces an unheard synth; the device asks for
// blocks of the same size, four of them queued. Background music can wait that long to start.
constexpr int kBlockFrames = 1024;
constexpr int kDeviceBlocks = 4;

// PipeWire answers as a PulseAudio server; ALSA is the last resort.
constexpr std::array kAudioDrivers{"pulseaudio", "alsa"};

// Due times are counted from the start rather than added up block by block, so rounding errors do
// not accumulate. With frames equal to kSampleRate the result is one second after start.
Clock::time_point afterFrames(Clock::time_point start, std::int64_t frames) {
    using namespace std::chrono;
    return start +
           duration_cast<Clock::duration>(duration<double>(double(frames) / Synth::kSampleRate));
}

}  // namespace

FluidPlayer::FluidPlayer(AudioOutput output, std::vector<std::filesystem::path> soundFonts)
    : output_(output), sound_font_candidates_(std::move(soundFonts)) {}

// The lock is released before the join because run needs it to see quitting_. A load in progress
// is waited for, and notices still queued are dropped. The driver goes before the renderer and the
// synth, which its callback uses, and is deleted without the lock, which that callback takes.
FluidPlayer::~FluidPlayer() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (driver_) fluidLibrary().delete_fluid_audio_driver(driver_);
    if (driver_settings_) fluidLibrary().delete_fluid_settings(driver_settings_);
    renderer_.reset();
    synth_.reset();
}

void FluidPlayer::setFileName(const GameFile& file) {
    std::lock_guard lock(mutex_);
    file_name_ = file;
}

// The thread stays joinable until the destructor joins it, so a single thread serves the player's
// whole life.
void FluidPlayer::startOnce() {
    if (thread_.joinable()) return;
    thread_ = std::thread(&FluidPlayer::run, this);
}

void FluidPlayer::open() {
    std::unique_lock lock(mutex_);
    // The running play ends and the old track is dropped before anything below can throw, so after
    // a failed open no track is open and play throws.
    endPlay(PlaybackResult::Superseded);
    if (renderer_) renderer_->stop();
    open_track_.reset();
    if (!sound_font_looked_up_) {
        // The search is made once, even when it fails; its message is kept for later calls.
        sound_font_looked_up_ = true;
        try {
            sound_font_ = findSoundFont(sound_font_candidates_);
        } catch (const GameError& e) {
            sound_font_error_ = e.what();
        }
    }
    // There is no font when the search failed or when loadInstrument could not load the one found;
    // both leave their message in sound_font_error_, and each later open repeats it.
    if (!sound_font_) throw GameError(sound_font_error_);
    startOnce();
    // A copy, since setFileName may change the name while the lock is released.
    const GameFile file = file_name_;
    // Reading a track takes well under a millisecond; the sound goes on meanwhile.
    lock.unlock();
    auto track = std::make_shared<const MidiSequence>(loadMidiFile(file));
    lock.lock();
    open_track_ = std::move(track);
}

MediaPlayer::PlayTag FluidPlayer::play() {
    std::lock_guard lock(mutex_);
    if (!open_track_) throw GameError(translate("messages", kNothingOpen));
    // This must precede the new tag, because endPlay reports the current one. If play 3 is
    // running, its notice carries 3 and this call returns 4.
    endPlay(PlaybackResult::Superseded);
    play_running_ = true;
    ++play_tag_;
    // These times serve a play without a synth. If loading ends with the clock alone, the time
    // spent loading counts as part of the track.
    clock_start_ = Clock::now();
    clock_frames_ = 0;
    clock_end_frame_ = TrackRenderer::endFrame(*open_track_);
    // Before the instrument is loaded the play waits; loading starts it.
    if (renderer_) startRenderer();
    wake_.notify_all();
    return play_tag_;
}

MediaPlayer::PlayTag FluidPlayer::latestPlay() const {
    std::lock_guard lock(mutex_);
    return play_tag_;
}

void FluidPlayer::stop() {
    std::lock_guard lock(mutex_);
    if (!open_track_) throw GameError(translate("messages", kNothingOpen));
    endPlay(PlaybackResult::Aborted);
    if (renderer_) renderer_->stop();
}

void FluidPlayer::setNotice(Notice notice) {
    std::lock_guard lock(mutex_);
    notice_ = std::move(notice);
}

// The check of play_running_ gives each play at most one notice, however many paths try to end it.
// The notice is only queued here, as callers hold the lock; run sends it.
void FluidPlayer::endPlay(PlaybackResult result) {
    if (!play_running_) return;
    play_running_ = false;
    notices_.push_back({result, play_tag_});
    wake_.notify_all();
}

// The hold is looked at once, before the thread begins to load, so it has no effect on loading
// already under way.
void FluidPlayer::holdLoading() {
    std::lock_guard lock(mutex_);
    loading_held_ = true;
}

void FluidPlayer::releaseLoading() {
    {
        std::lock_guard lock(mutex_);
        loading_held_ = false;
    }
    wake_.notify_all();
}

// A running play implies an open track, since open ends the play before dropping the track. The
// clock restarts here so that a play which waited for the SoundFont is not rendered in a burst to
// catch up.
void FluidPlayer::startRenderer() {
    renderer_->start(open_track_);
    clock_start_ = Clock::now();
    clock_frames_ = 0;
}

void FluidPlayer::run() {
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !loading_held_ || quitting_; });
        if (quitting_) return;
    }
    const Voice voice = setUpSound();
    std::unique_lock lock(mutex_);
    voice_ = voice;
    // Each pass does one thing and then looks at the state afresh, so an early wake-up does no
    // harm. Notices go first. With Voice::Device the thread only sleeps and delivers, as the
    // callback does the rendering.
    while (!quitting_) {
        if (!notices_.empty()) {
            auto pending = std::move(notices_);
            // A moved-from deque has unspecified contents, so it is emptied explicitly.
            notices_.clear();
            // The handler is copied so that it can run without the lock: it may call play or open,
            // which take the same mutex and would otherwise deadlock.
            const auto notice = notice_;
            lock.unlock();
            for (const auto& [result, tag] : pending) {
                if (notice) notice(result, tag);
            }
            lock.lock();
        } else if (voice_ == Voice::Synth && renderer_ && renderer_->playing()) {
            renderByClock(lock);
        } else if (voice_ == Voice::Clock && play_running_) {
            timeByClock(lock);
        } else {
            wake_.wait(lock);
        }
    }
}

// Nobody hears a game without a sound device, so there nothing is loaded beyond FluidSynth
// itself: the clock alone times the tracks.
FluidPlayer::Voice FluidPlayer::setUpSound() {
    try {
        fluidLibrary();
    } catch (const GameError& e) {
        reportSoundFailure(e.what());
        return Voice::Clock;
    }
    // Without a device the SoundFont is not loaded at all.
    if (output_ == AudioOutput::Device && !openAudioDevice()) return Voice::Clock;
    loadInstrument();
    std::lock_guard lock(mutex_);
    if (!synth_) return Voice::Clock;
    return output_ == AudioOutput::Device ? Voice::Device : Voice::Synth;
}

// Drivers are tried in order on the same settings. The callback may run as soon as a driver
// exists, before driver_ is set or a synth is there, and then gives silence. The settings are kept
// even when no driver answers; the destructor deletes them.
bool FluidPlayer::openAudioDevice() {
    const FluidLibrary& fluid = fluidLibrary();
    fluid_settings_t* settings = fluid.new_fluid_settings();
    applySynthSettings(fluid, settings);
    fluid.fluid_settings_setint(settings, "audio.period-size", kBlockFrames);
    fluid.fluid_settings_setint(settings, "audio.periods", kDeviceBlocks);
    fluid_audio_driver_t* driver = nullptr;
    for (const char* name : kAudioDrivers) {
        fluid.fluid_settings_setstr(settings, "audio.driver", name);
        driver = fluid.new_fluid_audio_driver2(settings, &FluidPlayer::renderForDevice, this);
        if (driver) break;
    }
    // A machine without a device is no failure: the game plays silently, and says so once, in one
    // line rather than the libraries' screenful.
    takeSoundError();
    if (!driver)
        reportSoundFailure(translate("messages", "no sound device: the game plays silently"));
    std::lock_guard lock(mutex_);
    driver_settings_ = settings;
    driver_ = driver;
    return driver != nullptr;
}

void FluidPlayer::loadInstrument() {
    std::optional<std::filesystem::path> soundFont;
    {
        std::lock_guard lock(mutex_);
        soundFont = sound_font_;
    }
    if (!soundFont) return;

    // A SoundFont takes a while to load: no lock is held meanwhile.
    std::unique_ptr<Synth> synth;
    std::string error;
    try {
        synth = std::make_unique<Synth>(*soundFont);
    } catch (const GameError& e) {
        error = e.what();
    }

    std::lock_guard lock(mutex_);
    // A play that was waiting for the instrument ends as Failed, and dropping the font makes later
    // calls of open throw this error.
    if (!synth) {
        reportSoundFailure(error);
        sound_font_.reset();
        sound_font_error_ = error;
        endPlay(PlaybackResult::Failed);
        return;
    }
    synth_ = std::move(synth);
    renderer_ = std::make_unique<TrackRenderer>(*synth_);
    if (play_running_) startRenderer();
}

// Renders at most one block a pass. After three blocks clock_frames_ is 3072, so the fourth is due
// about 70 ms after the start. A late thread renders without waiting until it has caught up.
void FluidPlayer::renderByClock(std::unique_lock<std::mutex>& lock) {
    const auto due = afterFrames(clock_start_, clock_frames_);
    if (Clock::now() < due) {
        wake_.wait_until(lock, due);
        return;
    }
    // Nobody hears these samples; rendering them keeps the synth's timing exactly as heard.
    std::array<float, kBlockFrames> left, right;
    if (renderer_->render(kBlockFrames, left.data(), right.data())) {
        endPlay(PlaybackResult::EndedNormally);
    }
    clock_frames_ += kBlockFrames;
}

void FluidPlayer::timeByClock(std::unique_lock<std::mutex>& lock) {
    const auto end = afterFrames(clock_start_, clock_end_frame_);
    if (Clock::now() < end) {
        // A stop or a new play wakes this early; returning lets run check the play and its new end
        // again.
        wake_.wait_until(lock, end);
        return;
    }
    endPlay(PlaybackResult::EndedNormally);
}

// Runs on the audio driver's thread, hence the lock. The end of a track is only queued here, so
// the owner's handler does not hold up the sound.
int FluidPlayer::renderForDevice(void* self, int frames, int /*effectCount*/, float* /*effects*/[],
                                 int outputCount, float* outputs[]) {
    auto& player = *static_cast<FluidPlayer*>(self);
    std::lock_guard lock(player.mutex_);
    if (outputCount < 2) return FLUID_OK;
    if (!player.renderer_) {
        // The SoundFont is still loading.
        std::fill(outputs[0], outputs[0] + frames, 0.0f);
        std::fill(outputs[1], outputs[1] + frames, 0.0f);
        return FLUID_OK;
    }
    if (player.renderer_->render(frames, outputs[0], outputs[1])) {
        player.endPlay(PlaybackResult::EndedNormally);
    }
    return FLUID_OK;
}
