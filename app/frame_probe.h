#pragma once

#include <cstdint>

// Records for the play benchmark: when each game tick was due and when it ran, and when the
// field was painted. Off unless the environment names a file in ZELVON_FRAME_LOG; then the
// records are kept in memory and appended to that file about once a second, one per line:
//   tick DUE_NS RAN_NS
//   paint NS
//   cues NS COUNT        (COUNT cues handed to the sound player)
// on the steady clock in nanoseconds.
namespace frame_probe {

void tick(std::int64_t due_ns, std::int64_t ran_ns);
void paint();
void cues(int count);

}  // namespace frame_probe
