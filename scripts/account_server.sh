#!/usr/bin/env bash
# account_server.sh [PORT] : starts the local account server in the background on
# 127.0.0.1 (default port 8765, the app's default server_url), building it first
# when it is missing, and prints its address ("http://127.0.0.1:PORT/").
#   ACCOUNT_SERVER_BUILD  build tree to use (default build/release)
#   ACCOUNT_SERVER_STORE  folder for uploaded progress files (default a new temporary one)
#   ACCOUNT_SERVER_LOG    where its request log goes (default <build>/account_server.log)
# The server's process id goes to <build>/account_server.pid; stop it with
#   kill "$(cat <build>/account_server.pid)"
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8765}
case "$port" in ''|*[!0-9]*) echo "account_server.sh: the port must be a number" >&2; exit 2 ;; esac
build=${ACCOUNT_SERVER_BUILD:-$root/build/release}
server="$build/tools/account_server/account_server"
log=${ACCOUNT_SERVER_LOG:-$build/account_server.log}
pidfile="$build/account_server.pid"

# Says who listens on 127.0.0.1:PORT; false when nobody does.
taken_by() {
  local line who pid exe
  line=$(ss -ltnpH "sport = :$1" 2>/dev/null | head -n1) || true
  [ -n "$line" ] || return 1
  who=$(sed -n 's/.*users:(("\([^"]*\)",pid=\([0-9]*\).*/\1 \2/p' <<<"$line")
  pid=${who##* }
  exe=$( [ -n "$pid" ] && readlink "/proc/$pid/exe" 2>/dev/null || true)
  if [ "$(basename "${exe:-}")" = account_server ]; then
    echo "account_server.sh: port $1 is taken by another account server of ours (pid $pid, $exe); stop it with kill $pid, or give another port"
  elif [ -n "$pid" ]; then
    echo "account_server.sh: port $1 is taken by another program (${who% *}, pid $pid)"
  else
    echo "account_server.sh: port $1 is taken by a program of another user"
  fi
}

# Already running from an earlier call: just say where.
if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
  echo "http://127.0.0.1:$(cat "$pidfile.port" 2>/dev/null || echo "$port")/"
  exit 0
fi

if [ ! -x "$server" ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMAKIN_TESTS=OFF -DLUMAKIN_BENCH=OFF >/dev/null
  fi
  cmake --build "$build" --target account_server -j "$(nproc 2>/dev/null || echo 4)" >/dev/null
fi

args=(--port "$port")
[ -n "${ACCOUNT_SERVER_STORE:-}" ] && args+=(--store "$ACCOUNT_SERVER_STORE")
ready="$build/account_server.ready"
rm -f "$ready"
# stdout carries the one "listening on ..." line; the request log goes to the log file.
nohup "$server" "${args[@]}" >"$ready" 2>>"$log" </dev/null &
pid=$!
echo "$pid" >"$pidfile"

# Wait (at most 10 s) for the server to say it answers.
for _ in $(seq 100); do
  if grep -q '^listening on 127.0.0.1:' "$ready" 2>/dev/null; then
    bound=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$ready" | head -n1)
    echo "$bound" >"$pidfile.port"
    echo "http://127.0.0.1:$bound/"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    rm -f "$pidfile"
    reason=$(grep '^account_server: ' "$log" 2>/dev/null | tail -n1 | sed 's/^account_server: //')
    echo "account_server.sh: the server stopped at start: ${reason:-see $log}" >&2
    taken_by "$port" >&2 || true
    exit 1
  fi
  sleep 0.1
done
echo "account_server.sh: no answer from the server within 10 s (see $log)" >&2
kill "$pid" 2>/dev/null || true
rm -f "$pidfile"
exit 1
