#!/bin/sh
# Runs a command on a screen of its own in a virtual X server:
#   scripts/xvfb-screen.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]
# The server picks its display number itself (-displayfd) and says it when it is ready, so
# any number of these can start at once: xvfb-run -a guesses a free number first and two runs
# started together can both guess the same one, the second then talking to the first's server
# with the wrong cookie. The screen takes only clients that show this run's cookie.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]" >&2; exit 2; }
screen=$1
shift

dir=$(mktemp -d "${TMPDIR:-/tmp}/td-xvfb.XXXXXX")
xvfb=
stop() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT TERM HUP

# The server reads every cookie in its file whatever display the entry names; the client's
# file gets the same cookie under the number the server chose.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$dir/server" "$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$dir/server" 3>"$dir/number" 2>"$dir/log" &
xvfb=$!
if ! read -r number <"$dir/number"; then
  echo "$0: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
xauth -q -f "$dir/client" add ":$number" . "$cookie"

status=0
DISPLAY=":$number" XAUTHORITY="$dir/client" "$@" || status=$?
exit "$status"
