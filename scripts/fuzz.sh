#!/usr/bin/env bash
# fuzz.sh [SECONDS] : builds the libFuzzer targets of fuzz/ with clang (build/fuzz)
# and runs each for SECONDS (default 60), all at once, on a corpus seeded from the
# tests' fixtures. A crash stops with the input that causes it, under
# build/fuzz/crashes/<target>/; run the target on that file to reproduce it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
cc=${FUZZ_CC:-clang-16}
cxx=${FUZZ_CXX:-clang++-16}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
out="$root/build/fuzz"
command -v "$cxx" >/dev/null || { echo "fuzz: $cxx not found (scripts/setup.sh installs it)" >&2; exit 2; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DLUMAKIN_FUZZ=ON -DLUMAKIN_TESTS=OFF -DLUMAKIN_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$out" -j "$jobs" --target fuzz_all >/dev/null
IFS=';' read -r -a targets < "$out/fuzz/targets.txt" || true
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets were configured (see the cmake warning)" >&2; exit 2; }

rm -rf "$out/seeds"
# The targets' writable folders go into a folder of this run, removed when it ends
# however the targets end (a crash or time-out skips their own clean-up).
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lumakin-fuzz-run-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
ASAN_OPTIONS=detect_leaks=0 "$out/fuzz/fuzz_seeds" "$out/seeds" "$root"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  cp -n "$out/seeds/$t/"* "$out/corpus/$t/" 2>/dev/null || true
  TMPDIR="$tmp" "$out/fuzz/$t" "$out/corpus/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$out/crashes/$t/" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
passed=0 failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz: $t ok ($(grep -o 'corp: [0-9]*' "$out/$t.log" | tail -1 | tr -d 'corp: ') inputs in its corpus)"
  else
    failed=$((failed + 1))
    echo "fuzz: $t FAILED; its log: $out/$t.log"
    grep -E "ERROR|SUMMARY|fuzz: |Test unit written" "$out/$t.log" | head -10 || true
    for f in "$out/crashes/$t/"*; do [ -e "$f" ] && echo "  reproduce: $out/fuzz/$t $f"; done
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
