#pragma once

#include <string>

#include "music/score/song.h"

// A Standard MIDI File (format 1): a conductor track with the title, time signature and tempo,
// then one track per part. The same song always gives the same bytes.
std::string writeMidi(const Song& song);
