#!/usr/bin/env bash
# build.sh release|test : configures and builds one of the two build trees.
#   release -> build/release (optimised app and benchmarks)
#   test    -> build/test    (AddressSanitizer + UndefinedBehaviorSanitizer, tests)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
jobs=${LUMAKIN_JOBS:-$(nproc 2>/dev/null || echo 4)}
# A compiler cache, when installed, makes rebuilds of unchanged files (and of other clones) cheap.
launch=()
if command -v ccache >/dev/null; then
  launch=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
case "$kind" in
  release) cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DLUMAKIN_TESTS=OFF -DLUMAKIN_BENCH=ON "${launch[@]}" >/dev/null ;;
  test)    cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DLUMAKIN_SANITIZE=ON -DLUMAKIN_TESTS=ON -DLUMAKIN_BENCH=OFF "${launch[@]}" >/dev/null ;;
  *) echo "usage: build.sh release|test" >&2; exit 2 ;;
esac
cmake --build "$root/build/$kind" -j "$jobs"
