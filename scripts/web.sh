#!/usr/bin/env bash
# The game for the browser, built with Emscripten from the same sources as the desktop game.
#
#   scripts/web.sh sim      installs what is missing and builds the simulator for Node:
#                           node build/web/stage-sim.js MAP [options]
#   scripts/web.sh build    the same, and the page in build/web/
#   scripts/web.sh [PORT]   builds, then serves build/web/ on http://127.0.0.1:PORT/ (8026)
#
# The WebAssembly objects are built in build/wasm/; build/web/ is what a browser loads. The
# page's content (stage maps, pictures, sounds, the tracks' recordings, the ball as Qt draws it)
# is made by the desktop build in build/release/, whose tools build, draw and render it; its
# field-at-start draws the field the page's tests compare theirs with.
set -euo pipefail
cd "$(dirname "$0")/.."
web=build/web

install_missing() {
    local missing=()
    for p in emscripten python3 opus-tools; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    # npm may come with another Node.js than Debian's, whose package then provides it.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -eq 0 ] && return
    local sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Debian's emscripten finds its Node modules (acorn and the like) where Debian's node keeps them.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

configure() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
        -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=Release -DZB_BUILD_TESTS=OFF \
        -DZB_BUILD_BENCHMARKS=OFF -DZB_WEB_DIR="$PWD/$web" -DZB_DESKTOP_BUILD="$PWD/build/release" \
        "${launcher[@]}" >/dev/null
}

build() {
    install_missing
    configure
    cmake --build build/wasm -j"$(nproc)" --target "$@"
}

desktop_content() {
    scripts/install-deps.sh
    install_missing
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$(nproc)" --target stages pictures sounds web-music web-ellipses field-at-start
}

case ${1:-serve} in
sim)
    build stage-sim
    ;;
build)
    desktop_content
    build stage-sim zelvon-block-web
    ;;
*)
    port=${1:-8026}
    [[ $port == serve ]] && port=8026
    desktop_content
    build stage-sim zelvon-block-web
    echo "The game is at http://127.0.0.1:$port/ (Ctrl+C ends it)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port"
    ;;
esac
