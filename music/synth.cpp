#include "music/synth.h"

#include <algorithm>
#include <string>

#include "music/fluid_library.h"
#include "music/sound_log.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace {

// FluidSynth loads samples and renders each call inside OpenMP parallel regions. A team of one
// keeps the work on the calling thread: the music is light, and a second thread waking and
// spinning for every block would cost more than it saves.
void workOnThisThreadOnly(const FluidLibrary& fluid) {
    thread_local bool done = false;
    if (done) return;
    done = true;
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(fluid.find("omp_set_num_threads"))) set(1);
}

}  // namespace

void applySynthSettings(const FluidLibrary& fluid, _fluid_hashtable_t* settings) {
    fluid.fluid_settings_setnum(settings, "synth.sample-rate", Synth::kSampleRate);
    // The default gain leaves a General MIDI band far too quiet beside other programs.
    fluid.fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid.fluid_settings_setint(settings, "synth.cpu-cores", 1);
}

Synth::Synth(const std::filesystem::path& soundFont) : fluid_(fluidLibrary()) {
    workOnThisThreadOnly(fluid_);
    settings_ = fluid_.new_fluid_settings();
    applySynthSettings(fluid_, settings_);
    takeSoundError();
    synth_ = fluid_.new_fluid_synth(settings_);
    if (!synth_ || fluid_.fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        if (synth_) fluid_.delete_fluid_synth(synth_);
        fluid_.delete_fluid_settings(settings_);
        std::string message = fillPlaces(translate("messages", "Cannot load the SoundFont \"%1\""),
                                         {soundFont.string()});
        if (const std::string reason = takeSoundError(); !reason.empty()) {
            message += ": " + reason;
        }
        throw GameError(message);
    }
}

Synth::~Synth() {
    fluid_.delete_fluid_synth(synth_);
    fluid_.delete_fluid_settings(settings_);
}

void Synth::send(const MidiEvent& event) {
    const int channel = event.status & 0x0F;
    switch (event.status >> 4) {
        case 0x8:
            fluid_.fluid_synth_noteoff(synth_, channel, event.data1);
            break;
        case 0x9:
            if (event.data2 == 0) {
                fluid_.fluid_synth_noteoff(synth_, channel, event.data1);
            } else {
                fluid_.fluid_synth_noteon(synth_, channel, event.data1, event.data2);
            }
            break;
        case 0xA:
            fluid_.fluid_synth_key_pressure(synth_, channel, event.data1, event.data2);
            break;
        case 0xB:
            fluid_.fluid_synth_cc(synth_, channel, event.data1, event.data2);
            break;
        case 0xC:
            fluid_.fluid_synth_program_change(synth_, channel, event.data1);
            break;
        case 0xD:
            fluid_.fluid_synth_channel_pressure(synth_, channel, event.data1);
            break;
        case 0xE:
            fluid_.fluid_synth_pitch_bend(synth_, channel, event.data1 | (event.data2 << 7));
            break;
        default:
            break;
    }
}

void Synth::silence() {
    fluid_.fluid_synth_system_reset(synth_);
}

void Synth::render(int frames, float* left, float* right) {
    workOnThisThreadOnly(fluid_);
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
    // Reverb and chorus are mixed into the same two buffers as the dry sound.
    float* dry[2] = {left, right};
    float* effects[4] = {left, right, left, right};
    fluid_.fluid_synth_process(synth_, frames, 4, effects, 2, dry);
}
