#pragma once

#include <fluidsynth.h>

// FluidSynth, mapped into the program the first time the music needs it: a game played with
// music off never loads the library, its audio back ends or their configuration, and start-up
// does not wait for them.
//
// Every function the game calls, under its own name, as a pointer resolved from the library.
#define ZB_FLUID_FUNCTIONS(X)       \
    X(new_fluid_settings)           \
    X(delete_fluid_settings)        \
    X(fluid_settings_setnum)        \
    X(fluid_settings_setint)        \
    X(fluid_settings_setstr)        \
    X(new_fluid_synth)              \
    X(delete_fluid_synth)           \
    X(fluid_synth_sfload)           \
    X(fluid_synth_noteon)           \
    X(fluid_synth_noteoff)          \
    X(fluid_synth_key_pressure)     \
    X(fluid_synth_cc)               \
    X(fluid_synth_program_change)   \
    X(fluid_synth_channel_pressure) \
    X(fluid_synth_pitch_bend)       \
    X(fluid_synth_system_reset)     \
    X(fluid_synth_process)          \
    X(new_fluid_audio_driver2)      \
    X(delete_fluid_audio_driver)    \
    X(fluid_set_log_function)

struct FluidLibrary {
#define ZB_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    ZB_FLUID_FUNCTIONS(ZB_FLUID_POINTER)
#undef ZB_FLUID_POINTER

    // Looks a further symbol up in the library or in what it loaded (libgomp, ALSA); null when
    // there is none.
    void* find(const char* symbol) const;

    void* handle = nullptr;
};

// The library, loaded on the first call from whichever thread makes it; later calls return the
// same. Its messages go to the game's own sound log from the start. Throws GameError when
// FluidSynth is not installed.
const FluidLibrary& fluidLibrary();
