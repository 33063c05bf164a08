# SPDX-License-Identifier: GPL-3.0-or-later
# The page's music and sounds of play. The module reads each track's MIDI file as the desktop
# does (a few kilobytes, in its file system); the page plays the track's recording, made by the
# desktop build's web-music, and the effects' sound files of the game folder. Both are fetched
# only when first heard, never with the page.
include(${CMAKE_SOURCE_DIR}/app/sound_relay.cmake)
set(game_mid ${ZB_DESKTOP_BUILD}/game/mid)

target_sources(zelvon-block-web PRIVATE browser_music.cpp browser_sounds.cpp page_audio.cpp)
target_link_libraries(zelvon-block-web PRIVATE zb_sound_relay zb_sound_effects zb_music_relay
                                               zb_music_rules)
target_link_options(zelvon-block-web PRIVATE "SHELL:--preload-file ${game_mid}@/game/mid")
set_property(TARGET zelvon-block-web APPEND PROPERTY LINK_DEPENDS ${game_mid})

add_custom_command(TARGET zelvon-block-web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZB_DESKTOP_BUILD}/game/snd ${ZB_WEB_DIR}/snd
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZB_DESKTOP_BUILD}/web-music ${ZB_WEB_DIR}/music
    VERBATIM)
