# SPDX-License-Identifier: GPL-3.0-or-later
# Each library shows its own folder's headers to what links it, and nothing else: a target that
# includes "records/..." compiles only when it links the records. The folder is offered through a
# link in the build tree, so that the source root itself is never an include folder.
#
#   zb_headers(target PUBLIC|PRIVATE folder)   e.g. zb_headers(zb_engine PUBLIC engine)
function(zb_headers target scope folder)
    string(REPLACE "/" "_" root_name ${folder})
    set(root ${CMAKE_BINARY_DIR}/headers/${root_name})
    set(link ${root}/${folder})
    if(NOT EXISTS ${link})
        get_filename_component(link_parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${link_parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()
