#pragma once

#include "platform/translation.h"

// What a music player says when it is asked to play or stop with no track open.
inline constexpr const char* kNothingOpen = TRANSLATABLE("messages", "no music file is open");
