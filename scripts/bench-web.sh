#!/usr/bin/env bash
# Frame figures of the browser page against the desktop window, in one session on one machine
# (printed with its load): day 1's busiest view, the tour over the whole office, 39 s into the
# day with no ad network (`--ads none`), at 1280 x 720, both drawn in software.
#   - the page (build/web, scripts/build-web.sh) in headless Chromium with SwiftShader's WebGL:
#     tests/web/tour-frames.mjs, RUNS times: the time to its first frame, its frames per second
#     over 3 s of the tour and the median time of a frame's game update and draw calls;
#   - the desktop's renderer in its SDL window under Xvfb with Mesa's llvmpipe, the same view
#     (scripts/bench-desktop.sh: the real scene played to 39 s and held, the median frame), and
#     the window itself (build/release/twentydays) stopped there for a picture of the view.
# (Whole runs of the window timed to 39 s and to 57 s, whose difference would be frames of the
# tour, were tried: on a machine shared at a load of 30 to 90 their start-up alone varied by
# more than the frames, so they are not a figure here.)
# Usage: scripts/bench-web.sh [RUNS]   (3 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
desktop=build/release/twentydays
[ -x "$desktop" ] || { echo "bench-web: build the release preset first ($desktop)" >&2; exit 2; }
[ -f build/web/twentydays.wasm ] || { echo "bench-web: build the page first (scripts/build-web.sh)" >&2; exit 2; }
work="$(mktemp -d)"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

echo "bench-web: load before: $(uptime)"
for i in $(seq "$runs"); do
  node tests/web/tour-frames.mjs "http://127.0.0.1:$port" "$work/page$i" | sed "s/^/bench-web: page run $i: /"
done

scripts/bench-desktop.sh | sed "s/^/bench-web: renderer benchmark: /"
mkdir -p build/bench-web
cp "$work/page1/tour.png" build/bench-web/page-tour.png
SDL_AUDIODRIVER=dummy scripts/xvfb-screen.sh 1280x720x24 "$desktop" --data data --save "$work/save" --fresh \
  --start GamePlay --day 1 --ads none --screenshot build/bench-web/window-tour.png --at 39 >/dev/null 2>&1
echo "bench-web: the views measured: build/bench-web/page-tour.png, build/bench-web/window-tour.png"
echo "bench-web: load after: $(uptime)"
