#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "music/midi_file.h"
#include "music/soundfont.h"
#include "platform/media_player.h"

class Synth;
class TrackRenderer;
struct _fluid_audio_driver_t;

// Where the sound goes.
enum class AudioOutput {
    Device,  // the desktop's audio (PulseAudio or PipeWire, else ALSA); silence when none answers
    Silent,  // never a device: tracks still play in real time, unheard (tests, servers)
};

// The game's media player: MIDI files played by FluidSynth.
//
// Every call returns at once. A thread of the player's own loads the SoundFont in the
// background, finds an audio device and, when there is none, paces the synth by the clock so
// that a track still takes its real length. That thread also delivers the notices, in order and
// with no lock held; the owner forwards them to the window's thread.
class FluidPlayer : public MediaPlayer {
  public:
    explicit FluidPlayer(AudioOutput output = AudioOutput::Device,
                         std::vector<std::filesystem::path> soundFonts = generalMidiSoundFonts());
    ~FluidPlayer() override;  // ends playback without a notice
    FluidPlayer(const FluidPlayer&) = delete;
    FluidPlayer& operator=(const FluidPlayer&) = delete;

    void setFileName(const GameFile& file) override;
    void open() override;
    PlayTag play() override;
    PlayTag latestPlay() const override;
    void stop() override;
    void setNotice(Notice notice) override;

  private:
    void run();
    void loadInstrument();
    void openAudioDevice();
    void renderByClock(std::unique_lock<std::mutex>& lock);
    void endPlay(PlaybackResult result);  // with the lock held
    static int renderForDevice(void* self, int frames, int effectCount, float* effects[],
                               int outputCount, float* outputs[]);

    const AudioOutput output_;
    std::optional<std::filesystem::path> sound_font_;
    std::string sound_font_error_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    GameFile file_name_;
    std::shared_ptr<const MidiSequence> open_track_;
    bool play_running_ = false;  // a play whose notice is still to come
    PlayTag play_tag_ = 0;       // the latest play's
    std::deque<std::pair<PlaybackResult, PlayTag>> notices_;
    Notice notice_;
    std::unique_ptr<Synth> synth_;
    std::unique_ptr<TrackRenderer> renderer_;
    bool device_ = false;
    // Without a device the synth is paced by the clock from the start of the play.
    std::chrono::steady_clock::time_point clock_start_;
    std::int64_t clock_frames_ = 0;
    bool quitting_ = false;

    _fluid_audio_driver_t* driver_ = nullptr;
    std::thread thread_;
};
