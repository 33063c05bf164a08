#include "music/synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <string>

#include "platform/error.h"

Synth::Synth(const std::filesystem::path& soundFont) {
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", SAMPLE_RATE);
    // The default gain leaves a General MIDI band far too quiet beside other programs.
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        if (synth_) delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw GameError("Cannot load the SoundFont \"" + soundFont.string() + "\"");
    }
}

Synth::~Synth() {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void Synth::send(const MidiEvent& event) {
    const int channel = event.status & 0x0F;
    switch (event.status >> 4) {
        case 0x8:
            fluid_synth_noteoff(synth_, channel, event.data1);
            break;
        case 0x9:
            if (event.data2 == 0) {
                fluid_synth_noteoff(synth_, channel, event.data1);
            } else {
                fluid_synth_noteon(synth_, channel, event.data1, event.data2);
            }
            break;
        case 0xA:
            fluid_synth_key_pressure(synth_, channel, event.data1, event.data2);
            break;
        case 0xB:
            fluid_synth_cc(synth_, channel, event.data1, event.data2);
            break;
        case 0xC:
            fluid_synth_program_change(synth_, channel, event.data1);
            break;
        case 0xD:
            fluid_synth_channel_pressure(synth_, channel, event.data1);
            break;
        case 0xE:
            fluid_synth_pitch_bend(synth_, channel, event.data1 | (event.data2 << 7));
            break;
        default:
            break;
    }
}

void Synth::silence() {
    fluid_synth_system_reset(synth_);
}

void Synth::render(int frames, float* left, float* right) {
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
    // Reverb and chorus are mixed into the same two buffers as the dry sound.
    float* dry[2] = {left, right};
    float* effects[4] = {left, right, left, right};
    fluid_synth_process(synth_, frames, 4, effects, 2, dry);
}
