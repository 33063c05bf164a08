// Any bytes as a music file: a clear error or a timeline the player can walk.
#include <cmath>

#include "music/midi_file.h"
#include "platform/error.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const MidiSequence sequence = parseMidi(asBytes(data, size), "mid/proje2.mid");
        // Starting at zero makes a negative time on the first event fail too.
        double previous = 0;
        for (const MidiEvent& event : sequence.events) {
            // Equal times pass, as in a chord; an infinite time would pass the comparison alone.
            FUZZ_CHECK(std::isfinite(event.seconds) && event.seconds >= previous,
                       "events stand in time order");
            FUZZ_CHECK(event.status >= 0x80 && event.status < 0xF0, "only channel messages");
            FUZZ_CHECK(event.data1 < 0x80 && event.data2 < 0x80, "data bytes are 7-bit");
            previous = event.seconds;
        }
        // With no events previous is still 0, so the length may be zero but not negative.
        FUZZ_CHECK(std::isfinite(sequence.length_seconds) && sequence.length_seconds >= previous,
                   "the length reaches the last event");
    } catch (const GameError&) {
    }
    // A GameError also ends here; any other exception escapes and stops the fuzzer.
    return 0;
}
