/*
 * Catches the messages of FluidSynth and ALSA and holds on to the latest error only.
 * routeSoundLogs installs the two callbacks, both of which end in keep; takeSoundError hands the
 * text over and clears it. Calling it before an operation drops stale text, so what it returns
 * afterwards belongs to that operation.
 */
#include "music/sound_log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

#include "music/fluid_library.h"

namespace {

// Guards last_error, which the callbacks write and takeSoundError empties.
std::mutex log_mutex;
std::string last_error;

void keep(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    std::lock_guard lock(log_mutex);
    last_error = std::move(text);
}

void fluidMessage(int level, const char* message, void* /*data*/) {
    // Warnings and lower levels are dropped here. The null test matters because a std::string
    // cannot be built from a null pointer.
    if ((level == FLUID_PANIC || level == FLUID_ERR) && message) keep(message);
}

// ALSA's handler type, spelt out here so that the game needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void alsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                 const char* format, ...) {
    // Longer messages are cut to 255 characters.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    keep(text);
}

}  // namespace

void routeSoundLogs(const FluidLibrary& library) {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        library.fluid_set_log_function(level, fluidMessage, nullptr);
    }
    if (auto set =
            reinterpret_cast<SetAlsaErrorHandler>(library.find("snd_lib_error_set_handler"))) {
        set(alsaMessage);
    }
}

std::string takeSoundError() {
    std::lock_guard lock(log_mutex);
    return std::exchange(last_error, {});
}

void reportSoundFailure(const std::string& what) {
    std::fprintf(stderr, "zelvon-block: %s\n", what.c_str());
}
