#include "engine/course_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The columns of the course table must agree with each other: a slip in one row would send a
// high score to another course's slot or a record to another course's lines.

TEST(CourseTable, SlotsRecordOrdersNumbersAndControlsAreEachUsedOnce) {
    std::set<int> slots, orders;
    std::set<std::int32_t> numbers;
    for (const Course& course : kCourses) {
        slots.insert(course.slot);
        orders.insert(course.record_order);
        numbers.insert(course.number);
        for (const Course& other : kCourses) {
            if (&other == &course) continue;
            EXPECT_NE(course.button, other.button) << course.name;
            EXPECT_NE(course.star, other.star) << course.name;
        }
    }
    EXPECT_EQ(slots.size(), 18u);
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), 17);
    EXPECT_EQ(orders.size(), 18u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 18);
    EXPECT_EQ(numbers.size(), 18u);
}

// Slots follow the buttons, page 1 first; the record keeps slot order but puts course 9 last.
TEST(CourseTable, SlotAndRecordOrderFollowTheCourseNumber) {
    for (const Course& course : kCourses) {
        SCOPED_TRACE(std::string(course.name));
        const std::int32_t n = course.number;
        int slot;
        if (n >= 1) {
            slot = n - 1;
        } else if (n >= -6) {
            slot = 8 - n;
        } else {
            slot = 5 - n;
        }
        EXPECT_EQ(course.slot, slot);
        EXPECT_EQ(course.record_order, n == 9 ? 18 : (slot < 8 ? slot + 1 : slot));
    }
}

TEST(CourseTable, HeadingsNameTheCourseAndOnlyCourseMinus3IsCutShort) {
    for (const Course& course : kCourses) {
        if (course.number == -3) continue;
        EXPECT_EQ(course.record_heading, "■" + std::string(course.name));
    }
    const Course* rebirth = courseByNumber(-3);
    ASSERT_NE(rebirth, nullptr);
    EXPECT_EQ(rebirth->name, "NERIStheDARK REBIRTH C");
    EXPECT_EQ(rebirth->record_heading, "■NERIStheDARK REBIRTH CORSE");
}

TEST(CourseTable, EveryDescriptionOpensWithTheDiamond) {
    for (const Course& course : kCourses) {
        EXPECT_EQ(course.description.substr(0, 3), "◇") << course.name;
    }
}

TEST(CourseTable, LookupsFindEachRowAndNothingElse) {
    for (const Course& course : kCourses) {
        EXPECT_EQ(courseByNumber(course.number), &course);
        EXPECT_EQ(courseByRecordOrder(course.record_order), &course);
    }
    for (std::int32_t none : {0, -7, -8, -9, 10, -13}) {
        EXPECT_EQ(courseByNumber(none), nullptr) << none;
    }
    EXPECT_EQ(courseByRecordOrder(0), nullptr);
    EXPECT_EQ(courseByRecordOrder(19), nullptr);
}

// The game records a clear and the selection reads it from the same row: a recorded clear shows
// that course cleared, with the main courses below a main one, and no other course.
TEST(CourseTable, ARecordedClearIsReadBackForThatCourseAlone) {
    for (const Course& course : kCourses) {
        GameState s;
        recordCourseClear(s, course.number);
        for (const Course& other : kCourses) {
            const bool mainBelow =
                course.number > 0 && other.number > 0 && other.number < course.number;
            EXPECT_EQ(courseCleared(s, other.number), other.number == course.number || mainBelow)
                << course.name << " cleared, " << other.name << " read";
        }
    }
    GameState s;
    for (std::int32_t none : {0, -7, 10}) {
        recordCourseClear(s, none);
        EXPECT_FALSE(courseCleared(s, none)) << none;
    }
    EXPECT_EQ(s.my_data, GameState{}.my_data);
}
