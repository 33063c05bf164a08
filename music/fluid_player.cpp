#include "music/fluid_player.h"

#include <fluidsynth.h>

#include <array>

#include "music/synth.h"
#include "music/track_renderer.h"
#include "platform/error.h"

namespace {

// About 23 ms of sound: the latest a notice can come when the clock paces the synth.
constexpr int CLOCK_BLOCK_FRAMES = 1024;

// PipeWire answers as a PulseAudio server; ALSA is the last resort.
constexpr std::array AUDIO_DRIVERS{"pulseaudio", "alsa"};

constexpr const char* kNothingOpen = "no music file is open";

}  // namespace

FluidPlayer::FluidPlayer(AudioOutput output, std::vector<std::filesystem::path> soundFonts)
    : output_(output) {
    try {
        sound_font_ = findSoundFont(soundFonts);
    } catch (const GameError& e) {
        sound_font_error_ = e.what();
    }
    thread_ = std::thread(&FluidPlayer::run, this);
}

FluidPlayer::~FluidPlayer() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (driver_) delete_fluid_audio_driver(driver_);
    renderer_.reset();
    synth_.reset();
}

void FluidPlayer::setFileName(const GameFile& file) {
    std::lock_guard lock(mutex_);
    file_name_ = file;
}

void FluidPlayer::open() {
    std::unique_lock lock(mutex_);
    endPlay(PlaybackResult::Superseded);
    if (renderer_) renderer_->stop();
    open_track_.reset();
    if (!sound_font_) throw GameError(sound_font_error_);
    const GameFile file = file_name_;
    // Reading a track takes well under a millisecond; the sound goes on meanwhile.
    lock.unlock();
    auto track = std::make_shared<const MidiSequence>(loadMidiFile(file));
    lock.lock();
    open_track_ = std::move(track);
}

MediaPlayer::PlayTag FluidPlayer::play() {
    std::lock_guard lock(mutex_);
    if (!open_track_) throw GameError(kNothingOpen);
    endPlay(PlaybackResult::Superseded);
    play_running_ = true;
    ++play_tag_;
    // Before the instrument is loaded the play waits; loading starts it.
    if (renderer_) {
        renderer_->start(open_track_);
        clock_start_ = std::chrono::steady_clock::now();
        clock_frames_ = 0;
    }
    wake_.notify_all();
    return play_tag_;
}

MediaPlayer::PlayTag FluidPlayer::latestPlay() const {
    std::lock_guard lock(mutex_);
    return play_tag_;
}

void FluidPlayer::stop() {
    std::lock_guard lock(mutex_);
    if (!open_track_) throw GameError(kNothingOpen);
    endPlay(PlaybackResult::Aborted);
    if (renderer_) renderer_->stop();
}

void FluidPlayer::setNotice(Notice notice) {
    std::lock_guard lock(mutex_);
    notice_ = std::move(notice);
}

void FluidPlayer::endPlay(PlaybackResult result) {
    if (!play_running_) return;
    play_running_ = false;
    notices_.push_back({result, play_tag_});
    wake_.notify_all();
}

void FluidPlayer::run() {
    loadInstrument();
    if (output_ == AudioOutput::Device) openAudioDevice();

    std::unique_lock lock(mutex_);
    while (!quitting_) {
        if (!notices_.empty()) {
            auto pending = std::move(notices_);
            notices_.clear();
            const auto notice = notice_;
            lock.unlock();
            for (const auto& [result, tag] : pending) {
                if (notice) notice(result, tag);
            }
            lock.lock();
        } else if (!device_ && renderer_ && renderer_->playing()) {
            renderByClock(lock);
        } else {
            wake_.wait(lock);
        }
    }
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
    if (!synth) {
        sound_font_.reset();
        sound_font_error_ = error;
        endPlay(PlaybackResult::Failed);
        return;
    }
    synth_ = std::move(synth);
    renderer_ = std::make_unique<TrackRenderer>(*synth_);
    if (play_running_) {
        renderer_->start(open_track_);
        clock_start_ = std::chrono::steady_clock::now();
        clock_frames_ = 0;
    }
}

void FluidPlayer::openAudioDevice() {
    fluid_settings_t* settings = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!synth_) return;
        settings = synth_->settings();
    }
    fluid_audio_driver_t* driver = nullptr;
    for (const char* name : AUDIO_DRIVERS) {
        fluid_settings_setstr(settings, "audio.driver", name);
        driver = new_fluid_audio_driver2(settings, &FluidPlayer::renderForDevice, this);
        if (driver) break;
    }
    std::lock_guard lock(mutex_);
    driver_ = driver;
    device_ = driver != nullptr;
}

void FluidPlayer::renderByClock(std::unique_lock<std::mutex>& lock) {
    using namespace std::chrono;
    const auto due = clock_start_ + duration_cast<steady_clock::duration>(duration<double>(
                                        double(clock_frames_) / Synth::SAMPLE_RATE));
    if (steady_clock::now() < due) {
        wake_.wait_until(lock, due);
        return;
    }
    // Nobody hears these samples; rendering them keeps the synth's timing exactly as heard.
    std::array<float, CLOCK_BLOCK_FRAMES> left, right;
    if (renderer_->render(CLOCK_BLOCK_FRAMES, left.data(), right.data())) {
        endPlay(PlaybackResult::EndedNormally);
    }
    clock_frames_ += CLOCK_BLOCK_FRAMES;
}

int FluidPlayer::renderForDevice(void* self, int frames, int /*effectCount*/, float* /*effects*/[],
                                 int outputCount, float* outputs[]) {
    auto& player = *static_cast<FluidPlayer*>(self);
    std::lock_guard lock(player.mutex_);
    if (outputCount < 2 || !player.renderer_) return FLUID_OK;
    if (player.renderer_->render(frames, outputs[0], outputs[1])) {
        player.endPlay(PlaybackResult::EndedNormally);
    }
    return FLUID_OK;
}
