# SPDX-License-Identifier: GPL-3.0-or-later
# What the page does with records and courses a player brings to it, checked by the game's own
# readers: apart from Emscripten, so that the desktop's tests run it too. Included by the page
# and by the tests; the guard keeps the target defined once.
include_guard(GLOBAL)

add_library(zb_page_records STATIC ${CMAKE_CURRENT_LIST_DIR}/page_records.cpp)
target_link_libraries(zb_page_records PUBLIC zb_records zb_own_courses zb_platform)
zb_headers(zb_page_records PUBLIC web)
