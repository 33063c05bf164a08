# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard's keys for the game's keys by their names, apart from Qt so that the desktop's
# windows and the web page read the same table. The guard keeps the target defined once.
include_guard(GLOBAL)

add_library(zb_key_names STATIC ${CMAKE_CURRENT_LIST_DIR}/key_names.cpp)
target_link_libraries(zb_key_names PUBLIC zb_events)
zb_headers(zb_key_names PUBLIC app)
