#!/usr/bin/env bash
# Serves the browser build (scripts/build-web.sh) on this machine only:
#   scripts/serve-web.sh [PORT]    then open http://127.0.0.1:PORT/ to play (8080 by default;
#                                  autoplay.html: the game playing itself)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/twentydays.wasm ] || { echo "serve-web: nothing built yet; run scripts/build-web.sh" >&2; exit 2; }
port="${1:-8080}"
echo "serve-web: http://127.0.0.1:$port/ (the game), http://127.0.0.1:$port/autoplay.html (autoplay)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
