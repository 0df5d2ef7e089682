#!/usr/bin/env bash
# Serves the browser page's deploy folder (scripts/build-web.sh writes build/web-deploy/) on
# this machine only, as a host would: only the files of that folder, never the build tree,
# each with its MIME type and pre-compressed (Brotli or gzip) where the browser accepts it
# (scripts/serve-web.py; docs/hosting.md says what a host needs).
#   scripts/serve-web.sh [PORT]    then open http://127.0.0.1:PORT/ to play (8080 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web-deploy/index.html ] || { echo "serve-web: nothing built yet; run scripts/build-web.sh" >&2; exit 2; }
port="${1:-8080}"
echo "serve-web: http://127.0.0.1:$port/ (the game, from build/web-deploy/)"
exec python3 scripts/serve-web.py build/web-deploy "$port"
