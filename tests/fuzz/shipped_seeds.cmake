# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the shipped files each harness starts from into SEEDS/<harness>/.
# Variables: GAME_DIR, SOURCE_DIR, RESULT_JPEG, SEEDS.
function(seed harness)
    file(MAKE_DIRECTORY ${SEEDS}/${harness})
    foreach(pattern ${ARGN})
        file(GLOB files ${pattern})
        foreach(f ${files})
            file(COPY ${f} DESTINATION ${SEEDS}/${harness})
        endforeach()
    endforeach()
endfunction()

seed(line_list ${GAME_DIR}/dat/my.dat ${GAME_DIR}/成績.txt ${GAME_DIR}/dat/map1-0.dat)
seed(map_play ${GAME_DIR}/dat/map*.dat)
seed(records)
seed(jpeg ${GAME_DIR}/dat/*.jpg ${RESULT_JPEG})
seed(midi ${GAME_DIR}/mid/*.mid)
seed(sim_files)
seed(music_score ${SOURCE_DIR}/content/music/*.txt)
seed(stage_source ${SOURCE_DIR}/content/stages/*.stages)
