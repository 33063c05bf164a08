# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and shut-down of the main window, apart from Qt so that they can be tested without a
# screen. Included by the app and by its tests; the guard keeps the target defined once.
include_guard(GLOBAL)

add_library(zb_startup STATIC ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
target_link_libraries(zb_startup PUBLIC zb_courses zb_records)
