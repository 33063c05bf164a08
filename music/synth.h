#pragma once

#include <filesystem>

#include "music/midi_file.h"

struct FluidLibrary;
struct _fluid_hashtable_t;
struct _fluid_synth_t;

// A FluidSynth instrument with a General MIDI SoundFont loaded, rendering stereo float audio.
// Not thread-safe on its own: its owner serialises every call.
class Synth {
  public:
    static constexpr int kSampleRate = 44100;

    // Loads the SoundFont; throws GameError naming it when it cannot be loaded.
    explicit Synth(const std::filesystem::path& soundFont);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void send(const MidiEvent& event);
    // Cuts every voice at once and puts programs and controllers back to their defaults, so
    // the next track starts from a clean instrument.
    void silence();
    // Overwrites `frames` samples of each channel. Larger calls cost less per sample: FluidSynth
    // hands each call's voices out as OpenMP tasks.
    void render(int frames, float* left, float* right);

  private:
    const FluidLibrary& fluid_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
};

// The sample rate and gain of the game's synth, for an audio driver's settings too.
void applySynthSettings(const FluidLibrary& fluid, _fluid_hashtable_t* settings);
