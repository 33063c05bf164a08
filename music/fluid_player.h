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
struct _fluid_hashtable_t;

// Where the sound goes.
enum class AudioOutput {
    Device,  // the desktop's audio (PulseAudio or PipeWire, else ALSA); when none answers,
             // nothing is synthesised and the clock alone times each track
    Silent,  // never a device: the synth still renders every track in real time, unheard
};

// The game's media player: MIDI files played by FluidSynth.
//
// Every call returns at once. Nothing is loaded until the first track is opened: then a thread
// of the player's own loads FluidSynth, finds an audio device and loads the SoundFont, all in
// the background. That thread also delivers the notices, in order and with no lock held; the
// owner forwards them to the window's thread.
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

    // At start-up: FluidSynth, the sound device and the SoundFont wait to load until released,
    // so that their loading (which holds the program loader's lock for its sixty-odd libraries)
    // never delays the window. A play meanwhile waits, as it does while they load.
    void holdLoading();
    void releaseLoading();

  private:
    // How the tracks are heard, once the player's thread has found out.
    enum class Voice {
        Undecided,  // still loading
        Device,     // the device pulls the sound from the synth
        Synth,      // the clock paces the synth, unheard
        Clock,      // no synth at all: the clock times each track to its end
    };

    void startOnce();  // with the lock held
    void run();
    Voice setUpSound();
    bool openAudioDevice();
    void loadInstrument();
    void startRenderer();  // with the lock held
    void renderByClock(std::unique_lock<std::mutex>& lock);
    void timeByClock(std::unique_lock<std::mutex>& lock);
    void endPlay(PlaybackResult result);  // with the lock held
    static int renderForDevice(void* self, int frames, int effectCount, float* effects[],
                               int outputCount, float* outputs[]);

    const AudioOutput output_;
    std::vector<std::filesystem::path> sound_font_candidates_;
    bool sound_font_looked_up_ = false;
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
    Voice voice_ = Voice::Undecided;
    std::unique_ptr<Synth> synth_;
    std::unique_ptr<TrackRenderer> renderer_;
    // The clock runs from the start of the play; it paces the synth or stands in for it.
    std::chrono::steady_clock::time_point clock_start_;
    std::int64_t clock_frames_ = 0;
    std::int64_t clock_end_frame_ = 0;
    bool quitting_ = false;
    bool loading_held_ = false;

    _fluid_hashtable_t* driver_settings_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    std::thread thread_;
};
