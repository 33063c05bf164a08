# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build (emcmake cmake ...): what Emscripten needs that a desktop build does not.

# Handlers throw GameError and the front ends catch it: WebAssembly's own exceptions keep that
# as cheap as on the desktop (Node and current browsers have them).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# A command-line program for Node: it reaches the real file system through Node's and ends with
# the exit code of main. It compiles its WebAssembly at once from the file beside it (a newer
# Node's fetch would take the file's path for an address).
function(zb_node_program target)
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                        -sWASM_ASYNC_COMPILATION=0)
endfunction()

# The folder the page is served from; the programs for Node are written there too.
set(ZB_WEB_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the built page")
