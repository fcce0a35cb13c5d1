#!/usr/bin/env bash
# Times the till's start on an X server of its own: start -> login and Return -> sales screen,
# each mapped, painted and idle, over several runs after a warm-up, on the demo folder and on
# the demo grown to a large shop's catalogue.
# Usage: bench/till_start.sh BUILD_DIR [DISPLAY_NUMBER] [RUNS] [PRODUCTS] [BUTTONS]
# e.g.   bench/till_start.sh build-rel 75 9 100000 35
# With VS=/path/to/another/zentoria in the environment the two programs are timed in turn, with
# their ratios pair by pair.
# With PLAIN=1 the till is timed against bench/plain_login (a plain Qt program that shows the
# same login, no more) up to the login only: A is the plain program, B the till, and B/A pair by
# pair is what the till's start costs over the plain one's.
set -euo pipefail
# A till starts in a desktop session, which has a session bus; without one, Qt's accessibility
# bridge has D-Bus try to launch a bus on every start (a fork and a walk of PATH), a cost no
# till pays. So the timing runs on a bus of its own when it was started without one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- bash "$0" "$@"
fi
build="$(cd "${1:?build folder}" && pwd)"
number="${2:-75}"
runs="${3:-9}"
products="${4:-100000}"
buttons="${5:-35}"
work="$(mktemp -d "${TMPDIR:-/tmp}/till_start.XXXXXX")"

xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ ! -e "/tmp/.X11-unix/X$number" ]; then
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
fi

"$build/src/app/zentoria-makedemo" "$work/demo" >/dev/null
"$build/src/app/zentoria-makedemo" "$work/large" >/dev/null
"$build/bench/till_catalogue" "$work/large" "$products" "$buttons"

programs=(--app "$build/src/app/zentoria")
[ -n "${VS:-}" ] && programs+=(--vs "$VS")
[ -n "${PLAIN:-}" ] && programs=(--app "$build/bench/plain_login" --vs "$build/src/app/zentoria" --login-only 1)
for folder in demo large; do
  echo "== $folder"
  "$build/bench/till_start_watch" --display ":$number" "${programs[@]}" \
    --home "$work/$folder" --runs "$runs" --log "$work/$folder.log"
done
