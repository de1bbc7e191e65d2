#!/usr/bin/env bash
# first_frame.sh [RUNS] : time from exec to the app's first window frame on a private
# Xvfb display (1280 x 1024, 24 bits), paired run by run with a reference program
# started the same way (REFERENCE, default Debian's gcompris-qt when installed; set
# REFERENCE= to time the app alone). Needs the release build (scripts/build.sh release)
# and Xvfb (Debian's xvfb). A run ends once its first frame shows.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-7}
build=${LUMAKIN_BUILD:-$root/build/release}
probe=$build/bench/start/first_frame_probe
app=${LUMAKIN_APP:-$build/app/lumakin}
[ -x "$probe" ] || { echo "first_frame.sh: build $probe first (scripts/build.sh release, needs libx11-dev)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "first_frame.sh: needs Xvfb (apt-get install xvfb)" >&2; exit 2; }
if [ -z "${REFERENCE+set}" ]; then
  REFERENCE=$(PATH=$PATH:/usr/games command -v gcompris-qt || true)
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display number and writes it to the pipe.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$fd" display || { echo "first_frame.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display
# No session bus and no sound device here: both programs meet the same.
mkdir -m 700 "$work/data"
ours=("$app" --window --data "$work/data")
if [ -n "$REFERENCE" ]; then
  echo "A = $app, B = $REFERENCE"
  # shellcheck disable=SC2086  # REFERENCE may carry its own arguments
  "$probe" -n "$runs" -- "${ours[@]}" --vs $REFERENCE
else
  "$probe" -n "$runs" -- "${ours[@]}"
fi
