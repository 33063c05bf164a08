// Any bytes as a line list, each line as Shift-JIS text and as an integer, the way the game
// reads its record and map files.
#include <string>

#include "platform/error.h"
#include "platform/integer.h"
#include "platform/line_list.h"
#include "platform/text_codec.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LineList list = LineList::fromBytes(asBytes(data, size));

    // What the game writes (every line and CR LF) reads back as the same lines.
    std::string written;
    for (const std::string& line : list.lines()) written += line + "\r\n";
    FUZZ_CHECK(LineList::fromBytes(written).lines() == list.lines(), "lines survive a save");

    for (int i = 0; i <= list.count(); ++i) {  // one past the end: the missing-line error
        try {
            const std::int32_t value = list.integerAt(i);
            FUZZ_CHECK(parseInteger(decimal(value)) == value, "an integer survives its decimal");
        } catch (const GameError&) {
        }
        if (i == list.count()) break;
        const std::string utf8 = sjisToUtf8(list.line(i));
        try {
            // Text the game shows can be written back wherever it has a Shift-JIS form.
            utf8ToSjis(utf8);
        } catch (const GameError&) {
        }
    }
    return 0;
}
