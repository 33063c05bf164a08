#pragma once

#include "engine/course_table.h"

struct Game;

// A course button's click: music, course, banner, START.
void chooseCourse(Game& g, const Course& course);
// A course button's mouse-move: its level, high score and description.
void describeCourse(Game& g, const Course& course);

void select_boxMouseMove(Game& g);
void select2_bClick(Game& g);
void select2_bMouseMove(Game& g);
void my_bMouseMove(Game& g);
void grade_bMouseMove(Game& g);
void Button11MouseMove(Game& g);
void m_bMouseMove(Game& g);

// Paints the whole play field black.
void blankField(Game& g);

// Blanks the field and shows the buttons and stars that the progress unlocks.
void refreshSelection(Game& g);
// After the records were reset: the buttons and stars as the progress now unlocks them, those it
// no longer unlocks hidden again. The field is left as it is.
void showSelectionAfresh(Game& g);
