#include "sound/quiet_alsa.h"

#include <dlfcn.h>

namespace {

// libasound's error handler: file, line, function, error and a printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void saySilently(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietenAlsaMessages() {
    // The library stays loaded for the rest of the game: SDL loads the same one, and the handler
    // must outlive every device SDL opens through it.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(saySilently);
}
