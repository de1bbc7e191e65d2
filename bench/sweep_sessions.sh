#!/usr/bin/env bash
# sweep_sessions.sh [SESSIONS [FIRST [LAST [SECONDS]]]]
# Sweeps worksheets FIRST..LAST (default 1..5200), SECONDS each (default 3), split
# into SESSIONS (default 8) consecutive ranges, each a scripted offscreen run of the
# desktop host at the same time, and prints each session's and the whole sweep's
# wall time and CPU time (user and system).
# LUMAKIN_APP names the host to run (default: build/release/app/lumakin beside
# this folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sessions=${1:-8}
first=${2:-1}
last=${3:-5200}
seconds=${4:-3}
app=${LUMAKIN_APP:-$root/build/release/app/lumakin}
if [[ ! -x "$app" ]]; then
  echo "sweep_sessions: no host at $app (scripts/build.sh release)" >&2
  exit 2
fi
if ! [[ "$sessions" =~ ^[1-9][0-9]*$ && "$first" =~ ^[0-9]+$ && "$last" =~ ^[0-9]+$ && "$seconds" =~ ^[0-9.]+$ ]] ||
   ((last < first)); then
  echo "usage: sweep_sessions.sh [SESSIONS [FIRST [LAST [SECONDS]]]]" >&2
  exit 2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/lumakin-sweep.XXXXXX")
trap 'rm -rf "$work"' EXIT
count=$((last - first + 1))
now() { date +%s.%N; }
start=$(now)
pids=()
for ((s = 0; s < sessions; s++)); do
  from=$((first + s * count / sessions))
  to=$((first + (s + 1) * count / sessions - 1))
  ((to >= from)) || continue
  mkdir -m 700 "$work/data$s"
  for ((n = from; n <= to; n++)); do printf 'scene ReplaceLevelScreen %d\nwait %s\n' "$n" "$seconds"; done >"$work/script$s"
  echo quit >>"$work/script$s"
  (
    t0=$(now)
    TIMEFORMAT='%U %S'
    { time "$app" --offscreen --data "$work/data$s" --script "$work/script$s" >"$work/log$s" 2>&1 ||
        echo "status $?" >>"$work/log$s"; } 2>"$work/cpu$s"
    echo "$from $to $t0 $(now) $(cat "$work/cpu$s")" >"$work/time$s"
  ) &
  pids+=($!)
done
failed=0
cpu=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
end=$(now)
for ((s = 0; s < sessions; s++)); do
  [[ -f "$work/time$s" ]] || continue
  read -r from to t0 t1 user sys <"$work/time$s"
  cpu=$(awk -v c="$cpu" -v u="$user" -v k="$sys" 'BEGIN { print c + u + k }')
  awk -v a="$from" -v b="$to" -v t0="$t0" -v t1="$t1" -v u="$user" -v k="$sys" \
    'BEGIN { printf "session %d..%d: %.2f s wall, %.2f s CPU\n", a, b, t1 - t0, u + k }'
  if grep -q '^status ' "$work/log$s"; then
    echo "  it failed: $(tail -n 3 "$work/log$s" | tr '\n' ' ')" >&2
    failed=1
  fi
done
awk -v c="$count" -v n="$sessions" -v t0="$start" -v t1="$end" -v cpu="$cpu" \
  'BEGIN { printf "sweep of %d worksheets in %d sessions: %.2f s wall, %.2f s CPU in all\n", c, n, t1 - t0, cpu }'
exit "$failed"
