# SPDX-License-Identifier: GPL-3.0-or-later
# The page's timers on the browser's clock, apart from the browser so that the desktop's tests
# can drive them with frames of any rate. The guard keeps the target defined once.
include_guard(GLOBAL)

add_library(zb_page_clocks STATIC ${CMAKE_CURRENT_LIST_DIR}/page_clocks.cpp)
target_link_libraries(zb_page_clocks PUBLIC zb_events zb_platform)
zb_headers(zb_page_clocks PUBLIC web)
