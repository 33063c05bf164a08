#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/midi_file.h"
#include "music/synth.h"

// A whole track rendered ahead of time, for the tools that make files of what the game plays:
// every frame of the track and `tailSeconds` of what still rings after it, left and right
// interleaved, at the synth's rate.
std::vector<float> renderWholeTrack(Synth& synth, const MidiSequence& track, double tailSeconds);

// A float sample as a 16-bit one; what lies beyond full scale is clipped.
std::int16_t toPcm16(float sample);

// The bytes of a WAV file (16-bit PCM, two channels, the synth's rate) holding `frames`, left and
// right interleaved.
std::string stereoWavBytes(const std::vector<std::int16_t>& frames);
