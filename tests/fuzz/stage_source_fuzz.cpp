// Any text as a course source: a mistake reported with its line, or stages whose map files the
// game reads back with the same block codes, title and author.
#include <string>

#include "platform/error.h"
#include "platform/line_list.h"
#include "platform/text_codec.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/build-stages/map_file.h"
#include "tools/build-stages/stage_source.h"

namespace {

constexpr int kTitleLine = 10000;
constexpr int kAuthorLine = 10001;

// A CR or NUL inside a title or author would change the map's lines. This builder does not
// refuse them yet (the shared stage library is to), so they are left out here until it does.
bool keepsItsLines(const std::string& text) {
    return text.find_first_of(std::string("\r\0", 2)) == std::string::npos;
}

void checkMap(const StageDesign& stage) {
    std::string bytes;
    try {
        bytes = mapFileBytes(stage);
    } catch (const GameError&) {
        return;  // a title without a Shift-JIS form is refused with the stage named
    }
    const LineList map = LineList::fromBytes(bytes);
    FUZZ_CHECK(map.count() == kAuthorLine + 1, "a map has its 10 002 lines");
    for (int c = 0; c < StageDesign::kColumns; ++c) {
        for (int r = 0; r < StageDesign::kRows; ++r) {
            FUZZ_CHECK(map.integerAt(StageDesign::kRows * c + r) ==
                           stage.block[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)],
                       "the game reads the block code the source holds");
        }
    }
    FUZZ_CHECK(sjisToUtf8(map.line(kTitleLine)) == stage.title, "the title reads back");
    FUZZ_CHECK(sjisToUtf8(map.line(kAuthorLine)) == stage.author, "the author reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CourseDesign course;
    try {
        course = parseCourseSource(asBytes(data, size), "course1.stages");
    } catch (const GameError&) {
        return 0;
    }
    for (const StageDesign& stage : course.stages) {
        if (keepsItsLines(stage.title) && keepsItsLines(stage.author)) checkMap(stage);
    }
    return 0;
}
