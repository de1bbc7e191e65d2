#!/usr/bin/env bash
# monkey.sh EVENTS SEED [EVENTS_PER_SESSION] : seeded random sessions on the
# sanitizer build of the real program and its whole generated asset pack
# (build/test: the program and every target of the pack are built when missing
# or stale; a pack that is not whole stops the run). A failing session prints its
# script and the command that replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: monkey.sh EVENTS SEED [EVENTS_PER_SESSION]" >&2; exit 2; }
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DLUMAKIN_SANITIZE=ON -DLUMAKIN_TESTS=ON -DLUMAKIN_BENCH=OFF >/dev/null
cmake --build "$root/build/test" -j "$jobs" --target lumakin_monkey >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "$root/build/test/tests/app/lumakin_monkey" "$@"
