#!/usr/bin/env bash
# The web page end to end: installs Debian's chromium and the npm driver when they are missing,
# builds the page (scripts/web.sh build) and plays it in headless Chromium (tests/web/).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "installing: chromium"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        chromium
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

scripts/web.sh build
node --test tests/web/
