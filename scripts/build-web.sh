#!/usr/bin/env bash
# Builds the browser version of the game (Debian's emscripten, `scripts/setup.sh --web`) into
# build/web/: the program (twentydays.js and .wasm), its data package (.data), the voices the
# page fetches for the language it plays in (audio/voice/CODE/) and its pages: index.html (the
# game to play) and autoplay.html (the game playing itself headless); then the deploy folder
# build/web-deploy/: only the files a host serves, each pre-compressed (gzip, and Brotli with
# Debian's brotli), with the page's web manifest and service worker (scripts/stage-web-deploy.py;
# docs/hosting.md). The build's warnings are errors, as the native build's are.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v emcmake >/dev/null; then
  echo "build-web: emscripten is not installed; run scripts/setup.sh --web" >&2
  exit 2
fi
cmake --preset web >/dev/null
cmake --build --preset web -j4
cp src/app/web/*.html src/app/web/manifest.webmanifest build/web/
ls -l build/web/*.html build/web/twentydays.js build/web/twentydays.wasm build/web/twentydays.data
du -sb build/web/audio/voice/* | sed 's|^|voices: |'
python3 scripts/stage-web-deploy.py build/web . build/web-deploy
