#!/usr/bin/env bash
# Frames a second of the play screen drawing the busiest shipped level at 800 by 600 on
# SDL's offscreen driver (Mesa's llvmpipe), with the driver's own thread count and with
# four threads. Needs a build of the tests: scripts/configure build.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export MARBOLIX_SOURCE_DIR="$PWD" MARBOLIX_TEST_TMP="$PWD/build/tests/tmp"
run() {
  build/tests/gl_tests --gtest_also_run_disabled_tests \
    --gtest_filter='*LevelDrawRate*DISABLED_*' 2>/dev/null | grep 'frames a second'
}
run
LP_NUM_THREADS=4 run
