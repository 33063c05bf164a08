// Any text as a course source, read as the stage builder reads a shipped course and as the game
// reads a player's own course (any name, a byte-order mark, CR LF): a mistake reported with its
// line, or stages whose map files the game reads back with the same block codes, title and
// author.
#include <string>

#include "platform/error.h"
#include "platform/line_list.h"
#include "platform/text_codec.h"
#include "stages/course_source.h"
#include "stages/map_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kTitleLine = 10000;
constexpr int kAuthorLine = 10001;

void checkMap(const StageDesign& stage) {
    std::string bytes;
    try {
        bytes = mapFileBytes(stage);
    } catch (const GameError&) {
        return;  // a title without a Shift-JIS form, or with a CR or NUL, is refused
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

namespace {

template <class Parse>
void checkCourse(Parse&& parse) {
    CourseDesign course;
    try {
        course = parse();
    } catch (const GameError& e) {
        FUZZ_CHECK(std::string(e.what()).find(" line ") != std::string::npos,
                   "a mistake names its line");
        return;
    }
    FUZZ_CHECK(course.stages.size() == CourseDesign::kStages, "a course read has ten stages");
    for (const StageDesign& stage : course.stages) checkMap(stage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asBytes(data, size);
    checkCourse([&] { return parseCourseSource(text, "course1.stages"); });
    checkCourse([&] { return parsePlayerCourse(text, "friend.stages"); });
    return 0;
}
