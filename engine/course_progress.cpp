/*
 * Stores course clears in my_data: courses 1 to 9 share entry 0, while each extra course finds its
 * own flag through a small table.
 */
#include "engine/course_progress.h"

#include <array>

#include "engine/game_state.h"

namespace {

struct ExtraCourse {
    std::int32_t course;
    std::size_t flag;  // entry of my_data
};

constexpr std::array<ExtraCourse, 9> extraCourses{{
    {-1, 1},
    {-2, 2},
    {-3, 3},
    {-4, 4},
    {-5, 5},
    {-6, 6},
    {-10, 7},
    {-11, 8},
    {-12, 9},
}};

constexpr std::int32_t FIRST_COURSE = 1;
constexpr std::int32_t LAST_COURSE = 9;

}  // namespace

void recordCourseClear(GameState& s, std::int32_t course) {
    if (course >= FIRST_COURSE && course <= LAST_COURSE) {
        // With 5 stored, clearing 3 leaves 5 and clearing 6 stores 6.
        if (course > s.my_data[0]) s.my_data[0] = course;
        return;
    }
    for (const auto& extra : extraCourses) {
        if (extra.course == course) s.my_data[extra.flag] = 1;
    }
}
