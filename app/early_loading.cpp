#include "app/early_loading.h"

#include <fontconfig/fontconfig.h>

#include "platform/text_codec.h"

EarlyLoading::EarlyLoading() {
    // Reading the font configuration is a good part of start-up; Qt finds it ready later, and
    // would only read it again itself if this thread were still at it.
    fonts_ = std::thread([] { FcInit(); });
    // The Shift-JIS converter is a module loaded on first use. Loading waits for any other
    // thread that is loading a library, and the music thread loads FluidSynth's sixty-odd as
    // soon as the title theme opens: the window must not wait for those.
    sjisToUtf8("");
}

EarlyLoading::~EarlyLoading() {
    fonts_.join();
}
