// Any bytes as stage-sim's input file and as its random file: the events or numbers they hold,
// or an error naming the file and the line or word, readable as one C string.
#include <filesystem>
#include <string>

#include "platform/error.h"
#include "sim/input_script.h"
#include "sim/random_file.h"
#include "sim/scratch_folder.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void expectNamed(const GameError& e, const std::filesystem::path& file, const char* what) {
    if (std::string(e.what()).find(file.string()) == std::string::npos) {
        std::fprintf(stderr, "the message: %s\n", e.what());
        FUZZ_CHECK(false, what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "events.txt";
    writeFile(file, asBytes(data, size));
    try {
        for (const ScriptedEvent& line : readInputScript(file)) {
            const GameEvent& event = line.event;
            FUZZ_CHECK(event.kind == GameEvent::Kind::Move || event.kind == GameEvent::Kind::Tilt ||
                           event.x == 0,
                       "only a move and a tilt have a number");
        }
    } catch (const GameError& e) {
        expectNamed(e, file, "an input error names the file");
    }
    try {
        for (const std::int32_t number : readRandomFile(file)) {
            FUZZ_CHECK(number >= 0, "random numbers are not negative");
        }
    } catch (const GameError& e) {
        expectNamed(e, file, "a random-file error names the file");
    }
    return 0;
}
