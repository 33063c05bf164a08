#pragma once

#include <filesystem>

#include "music/midi_file.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

// A FluidSynth instrument with a General MIDI SoundFont loaded, rendering stereo float audio.
// Not thread-safe on its own: its owner serialises every call.
class Synth {
  public:
    static constexpr int SAMPLE_RATE = 44100;

    // Loads the SoundFont; throws GameError naming it when it cannot be loaded.
    explicit Synth(const std::filesystem::path& soundFont);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void send(const MidiEvent& event);
    // Cuts every voice at once and puts programs and controllers back to their defaults, so
    // the next track starts from a clean instrument.
    void silence();
    // Overwrites `frames` samples of each channel.
    void render(int frames, float* left, float* right);

    // The settings an audio driver for this synth must be created with.
    _fluid_hashtable_t* settings() const { return settings_; }

  private:
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
};
