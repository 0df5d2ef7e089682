#!/usr/bin/env bash
# Serves the browser build (scripts/build-web.sh) on this machine only:
#   scripts/serve-web.sh [PORT]    then open http://127.0.0.1:PORT/autoplay.html (8080 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/twentydays.wasm ] || { echo "serve-web: nothing built yet; run scripts/build-web.sh" >&2; exit 2; }
port="${1:-8080}"
echo "serve-web: http://127.0.0.1:$port/autoplay.html"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
