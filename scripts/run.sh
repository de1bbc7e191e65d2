#!/usr/bin/env bash
# Installs what is missing, builds the app and runs it. Without a display it runs
# offscreen. When no account server is configured, the local one is started on
# 127.0.0.1 in the background first. Extra arguments go to the app (see README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in *" --offscreen "*|*" --window "*) ;; *) args=(--offscreen "${args[@]}") ;; esac
fi

# Which settings file the app will read: --settings FILE, else settings.ini in --data DIR / LUMAKIN_DATA.
settings="" data="${LUMAKIN_DATA:-}"
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[$i]}" in
    --settings) settings="${args[$((i + 1))]:-}" ;;
    --data) data="${args[$((i + 1))]:-}" ;;
  esac
done
[ -z "$settings" ] && [ -n "$data" ] && settings="$data/settings.ini"
configured=""
[ -n "${LUMAKIN_SERVER_URL:-}" ] && configured=yes
[ -n "$settings" ] && [ -f "$settings" ] && grep -qE '^\s*server_url\s*=' "$settings" && configured=yes
if [ -z "$configured" ]; then
  # The app is given the address the server script printed, not an assumed one.
  address=$("$root/scripts/account_server.sh")
  echo "local account server: $address (demo pupil: pupil / demo1234)"
  export LUMAKIN_SERVER_URL="$address"
fi

# Offscreen nothing shows: the last frame is saved, unless the arguments name a screenshot.
frame=""
case " ${args[*]:-} " in
  *" --offscreen "*) case " ${args[*]} " in *" --screenshot "*) ;; *)
    frame="$root/build/release/last-frame.png"
    rm -f "$frame"
    args+=(--screenshot "$frame") ;; esac ;;
esac
status=0
"$root/build/release/app/lumakin" "${args[@]}" || status=$?
[ -n "$frame" ] && [ -f "$frame" ] && echo "last frame: $frame"
exit "$status"
