# SPDX-License-Identifier: GPL-3.0-or-later
# The window's buttons and what they run, apart from Qt so that the desktop window and the
# browser page answer the same buttons the same way. Included by the app and by the page; the
# guard keeps the target defined once.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/form_layout.cmake)

add_library(zb_button_routes STATIC
    ${CMAKE_CURRENT_LIST_DIR}/button_routes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panels.cpp
)
target_link_libraries(zb_button_routes PUBLIC zb_events zb_form_layout zb_music_rules zb_records
                                              zb_courses zb_engine zb_platform)
zb_headers(zb_button_routes PUBLIC app)
