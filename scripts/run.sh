#!/usr/bin/env bash
# Installs what is missing, builds the app and runs it. Without a display it runs
# offscreen; extra arguments go to the app (see README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in *" --offscreen "*) ;; *) args=(--offscreen "${args[@]}") ;; esac
fi
exec "$root/build/release/app/lumakin" "${args[@]}"
