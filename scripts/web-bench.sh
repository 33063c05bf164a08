#!/usr/bin/env bash
# web-bench.sh: the page's speed and size in headless Chromium (bench/web/page_bench.mjs):
# the load to the title, what a first visit transfers (and what the sounds and music add), the
# CPU of the title left alone, and the tick with its frame in play. Builds the page first
# (scripts/web.sh build) and installs the driver the page's tests use. Every figure is printed
# with the machine's load beside it.
#   LOADS=5 IDLE_SECONDS=10 PLAY_SECONDS=20 SCREENSHOT=FILE.png scripts/web-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."

[ -d tests/web/node_modules/puppeteer-core ] ||
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
scripts/web.sh build
node bench/web/page_bench.mjs
