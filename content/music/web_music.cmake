# SPDX-License-Identifier: GPL-3.0-or-later
# The tracks for the web page: each MIDI file of the game folder played through the game's own
# synth (render-music) and compressed to Ogg Opus, which browsers play and which keeps synth
# music clear at 64 kbit/s. Built only when asked for (the page's build asks), into web-music/.
set(ZB_WEB_MUSIC_DIR ${CMAKE_BINARY_DIR}/web-music)
find_program(OPUSENC opusenc)
if(NOT OPUSENC)
    # The desktop build goes on without it; the page's build says what is missing.
    add_custom_target(web-music
        COMMAND ${CMAKE_COMMAND} -E echo "opusenc is missing: install opus-tools"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
    return()
endif()

set(web_music_files)
foreach(track RANGE 1 ${music_track_count})
    set(midi ${ZB_GAME_DIR}/mid/proje${track}.mid)
    set(wav ${CMAKE_CURRENT_BINARY_DIR}/proje${track}.wav)
    set(opus ${ZB_WEB_MUSIC_DIR}/proje${track}.opus)
    add_custom_command(OUTPUT ${opus}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZB_WEB_MUSIC_DIR}
        COMMAND render-music ${midi} ${wav}
        COMMAND ${OPUSENC} --quiet --music --bitrate 64 ${wav} ${opus}
        COMMAND ${CMAKE_COMMAND} -E remove ${wav}
        DEPENDS render-music ${midi}
        COMMENT "Music for the page: proje${track}.mid -> proje${track}.opus"
        VERBATIM)
    list(APPEND web_music_files ${opus})
endforeach()
add_custom_target(web-music DEPENDS ${web_music_files})
