# SPDX-License-Identifier: GPL-3.0-or-later
# The relay of the sounds of play from the game to a sound player, with the probe of the play
# benchmark it reports to: apart from Qt, so that the desktop window and the browser page carry
# the cues and the SOUND switch alike. Included by the app and by the page; the guard keeps the
# target defined once.
include_guard(GLOBAL)

add_library(zb_sound_relay STATIC
    ${CMAKE_CURRENT_LIST_DIR}/frame_probe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_relay.cpp
)
target_link_libraries(zb_sound_relay PUBLIC zb_sound_effects zb_engine)
zb_headers(zb_sound_relay PUBLIC app)
