# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's controls laid out as data, with the texts they show: apart from Qt, so that
# the desktop window and the browser page lay out the same form. Included by the app and by the
# page; the guard keeps the target defined once.
include_guard(GLOBAL)

add_library(zb_form_layout STATIC
    ${CMAKE_CURRENT_LIST_DIR}/credits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_tree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rule_hints.cpp
)
target_link_libraries(zb_form_layout PUBLIC zb_courses zb_engine zb_platform zb_pictures)
zb_headers(zb_form_layout PUBLIC app)
