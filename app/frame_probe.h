#pragma once

#include <cstdint>
#include <string>

// Records for the play benchmark: when each game tick was due and when it ran, and when the
// field was painted. Off unless the environment names a file in ZELVON_FRAME_LOG; then the
// records are kept in memory and appended to that file about once a second, one per line:
//   tick DUE_NS RAN_NS
//   paint NS
//   cues NS COUNT        (COUNT cues handed to the sound player)
//   input NS KIND XTIME  (a pointer move, a key pressed or let go, as the window's thread takes
//                         it from the queue; XTIME is the X server's time of it, in ms)
//   event NS WALL TYPE CLASS   (an event that kept the window's thread WALL ns or longer than
//                         kLongEventNs: its Qt type and its receiver's class)
//   awake NS WALL CPU    (a stretch of kLongAwakeNs or more from the first event the window's
//                         thread delivered after it last waited for events to the next such wait,
//                         and how much of it the thread spent on a processor: a long stretch with
//                         little CPU was spent waiting, for a processor or the X server)
// on the steady clock in nanoseconds. Where a move waited before it showed, these say what held
// the window's thread.
namespace frame_probe {

constexpr std::int64_t kLongEventNs = 1'000'000;
constexpr std::int64_t kLongAwakeNs = 2'000'000;

void tick(std::int64_t due_ns, std::int64_t ran_ns);
void paint();
void cues(int count);

// Whether the frame log is on, the steady clock it keeps, and a record added to it.
bool on();
std::int64_t nowNs();
void record(const std::string& line, std::int64_t now);

}  // namespace frame_probe
