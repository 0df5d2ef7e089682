#!/usr/bin/env bash
# The browser build's checks, run by scripts/test.sh when the web toolchain is installed
# (scripts/setup.sh --web). The WebAssembly program plays under node with a page's local
# storage kept in a file (tests/web/file-local-storage.cjs):
#   - day 1 by the autoplay player ends as the desktop build's run does, frame for frame;
#   - the progress it saved is there on the next start (a reload), which plays day 2;
#   - a damaged saved store is put aside and the game starts from day 1, as on the desktop;
#   - a remote configuration that is not JSON is a clear error, as on the desktop.
# Then, when Chromium is installed, the same program in a page served on 127.0.0.1
# (autoplay.html), in headless Chromium: it plays day 1, and a browser started again on the
# same profile (the tab closed and opened again) goes on with day 2. Last, the drawn page
# (index.html) is played by touch in headless Chromium (tests/web/page.mjs): through the boot
# screen, the ads, the language panel and the menu into day 1, a walk with the on-screen stick,
# screenshots checked by their key regions, the sound at the page's output (silent until the
# first tap, then day 1's music and English voice; none while the tab is hidden), and a
# reload that finds what day 1 saved. Then the deploy folder (build/web-deploy) served as a host
# serves it, and the page played offline after its first visit (tests/web/offline.mjs).
# Usage: scripts/test-web.sh DESKTOP_BINARY
set -euo pipefail
cd "$(dirname "$0")/.."
desktop="${1:?usage: scripts/test-web.sh DESKTOP_BINARY}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

scripts/build-web.sh >/dev/null
root="$PWD"
# Emscripten's loader of this release would fetch its .wasm through node's own fetch, which
# takes no file paths: node's file reading is used instead.
play() {
  (cd build/web && TD_LOCAL_STORAGE="$work/local-storage.json" NODE_PATH=/usr/share/nodejs \
    node --no-experimental-fetch --require "$root/tests/web/file-local-storage.cjs" twentydays.js \
    --headless --bot --data /data --save /save --until step:LevelCompleteFunction "$@" 2>&1) \
    | grep -v '^var Module' || true
}
fail() { echo "test-web: $1" >&2; echo "$2" >&2; exit 1; }
summary() { grep -E '^(bot:|twentydays: scene)' <<<"$1"; }

expected="$(summary "$("$desktop" --headless --bot --fresh --save "$work/desktop" --data data --until step:LevelCompleteFunction 2>&1)")"
first="$(play --fresh)"
[ "$(summary "$first")" = "$expected" ] || fail "day 1 in the browser build does not end as on the desktop" "$first"
echo "test-web: day 1 ends as on the desktop: $(grep '^bot: day' <<<"$first")"

second="$(play)"
grep -q '^bot: day 2 complete in ' <<<"$second" || fail "the progress of day 1 was not kept for the next start" "$second"
echo "test-web: the next start plays day 2: $(grep '^bot: day' <<<"$second")"

python3 - "$work/local-storage.json" <<'PY'
import json, sys
items = json.load(open(sys.argv[1]))
items["twentydays:/save/settings"] = '{"format":1,"prefs":{"levelNo":'
json.dump(items, open(sys.argv[1], "w"))
PY
third="$(play)"
grep -q 'saved settings were damaged; kept aside as twentydays:/save/settings.damaged-' <<<"$third" \
  || fail "a damaged store was not said and put aside" "$third"
grep -q '^bot: day 1 complete in ' <<<"$third" || fail "after a damaged store the game did not start from day 1" "$third"
grep -q '"twentydays:/save/settings.damaged-' "$work/local-storage.json" || fail "the damaged store was not kept aside" ""
echo "test-web: a damaged store is put aside and day 1 is played again"

# Outside input read through the parsers' exceptions: a clear error, not an abort.
bad="$(play --seconds 1 --remote-config /data/audio/door.ogg)"
grep -q '^twentydays: /data/audio/door.ogg: not valid JSON: parse error at line 1' <<<"$bad" \
  || fail "a remote configuration that is not JSON was not a clear error" "$bad"
echo "test-web: a remote configuration that is not JSON is a clear error"

if ! command -v chromium >/dev/null; then
  echo "test-web: all four checks passed (Chromium not installed: the page was not tried)"
  exit 0
fi
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
python3 - "$port" <<'PY'
import sys, time, urllib.request
for _ in range(100):
    try:
        urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/autoplay.html", timeout=1)
        break
    except OSError:
        time.sleep(0.1)
PY
page() {
  timeout 120 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$work/chromium" \
    --virtual-time-budget=60000 --dump-dom "http://127.0.0.1:$port/autoplay.html$1" 2>/dev/null || true
}
opened="$(page '?fresh')"
grep -q '^bot: day 1 complete in ' <<<"$opened" || fail "the page in Chromium did not play day 1" "$opened"
echo "test-web: the page in Chromium plays day 1: $(grep '^bot: day' <<<"$opened")"
reopened="$(page '')"
grep -q '^bot: day 2 complete in ' <<<"$reopened" || fail "Chromium opened again did not go on with day 2" "$reopened"
echo "test-web: Chromium opened again goes on with day 2: $(grep '^bot: day' <<<"$reopened")"

# The drawn page, played by touch (tests/web/page.mjs); its screenshots stay in
# build/web-screenshots/ for a person to look at.
if [ ! -d tests/web/node_modules/playwright-core ]; then
  echo "test-web: all six checks passed (the drawn page was not tried: run scripts/setup.sh --web for its driver)"
  exit 0
fi
status=0
node tests/web/page.mjs "http://127.0.0.1:$port" build/web-screenshots "$work/chromium-page" >"$work/page.log" 2>&1 || status=$?
grep '^test-web: ' "$work/page.log" || true
[ "$status" -eq 0 ] || fail "the drawn page did not play as a person would" "$(grep -v '^test-web: ' "$work/page.log" | tail -20)"

# The deploy folder as a host serves it (scripts/serve-web.py, over a copy the offline test may
# change): only its own files, pre-compressed, with their types; then the page after its first
# visit with no network (tests/web/offline.mjs).
cp -r build/web-deploy "$work/deploy"
deploy_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 scripts/serve-web.py "$work/deploy" "$deploy_port" >"$work/deploy-server.log" 2>&1 &
deploy_server=$!
trap 'kill "$server" "$deploy_server" 2>/dev/null; rm -rf "$work"' EXIT
python3 - "$deploy_port" <<'PY' || fail "the deploy folder is not served as a host should serve it" "$(cat "$work/deploy-server.log")"
import sys, time, urllib.error, urllib.request
base = f"http://127.0.0.1:{sys.argv[1]}"
def get(path, encoding="br, gzip"):
    for _ in range(100):
        try:
            return urllib.request.urlopen(urllib.request.Request(base + path, headers={"Accept-Encoding": encoding}), timeout=5)
        except urllib.error.HTTPError as e:
            return e
        except OSError:
            time.sleep(0.1)
    sys.exit(f"{path}: no answer")
checks = [("/twentydays.wasm", "br", "application/wasm", "br"), ("/twentydays.data", "gzip", "application/octet-stream", "gzip"),
          ("/", "br", "text/html; charset=utf-8", "br"), ("/manifest.webmanifest", "", "application/manifest+json", None),
          ("/sw.js", "gzip", "text/javascript; charset=utf-8", "gzip")]
for path, accept, kind, encoding in checks:
    r = get(path, accept)
    if r.status != 200 or r.headers["Content-Type"] != kind or r.headers["Content-Encoding"] != encoding:
        sys.exit(f"{path}: {r.status} {r.headers['Content-Type']} {r.headers['Content-Encoding']}, wanted {kind} {encoding}")
for path in ["/CMakeCache.txt", "/compile_commands.json", "/audio/", "/../CMakeCache.txt", "/%2e%2e/index.html", "/twentydays.wasm.br",
             "/autoplay.html"]:
    if get(path).status != 404:
        sys.exit(f"{path} is served")
PY
echo "test-web: the deploy folder is served pre-compressed with its types, and nothing beside it"
status=0
node tests/web/offline.mjs "http://127.0.0.1:$deploy_port" "$work/deploy" "$work/chromium-offline" >"$work/offline.log" 2>&1 || status=$?
grep '^test-web: ' "$work/offline.log" || true
[ "$status" -eq 0 ] || fail "the page did not play offline after its first visit" "$(grep -v '^test-web: ' "$work/offline.log" | tail -20)"
echo "test-web: all nine checks passed"
