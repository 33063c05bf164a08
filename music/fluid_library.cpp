#include "music/fluid_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "music/sound_log.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace {

// The music library is there but older or other than the one the game was built for.
std::string lacking(const char* function) {
    return fillPlaces(translate("messages", "the music library %1 lacks %2"),
                      {ZB_FLUIDSYNTH_SONAME, function});
}

FluidLibrary load() {
    FluidLibrary library;
    library.handle = dlopen(ZB_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library.handle) {
        throw GameError(fillPlaces(
            translate("messages", "the music library %1 is missing: install libfluidsynth3"),
            {ZB_FLUIDSYNTH_SONAME}));
    }
#define ZB_FLUID_RESOLVE(name)                                                    \
    library.name = reinterpret_cast<decltype(library.name)>(library.find(#name)); \
    if (!library.name) {                                                          \
        throw GameError(lacking(#name));                                          \
    }
    ZB_FLUID_FUNCTIONS(ZB_FLUID_RESOLVE)
#undef ZB_FLUID_RESOLVE
    routeSoundLogs(library);
    return library;
}

}  // namespace

void* FluidLibrary::find(const char* symbol) const {
    return dlsym(handle, symbol);
}

const FluidLibrary& fluidLibrary() {
    // A failed load is tried again at the next call; a loaded library stays for the program's
    // life.
    static std::mutex mutex;
    static FluidLibrary library;
    std::lock_guard lock(mutex);
    if (!library.handle) library = load();
    return library;
}
