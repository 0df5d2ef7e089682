#!/usr/bin/env bash
# Builds the browser version of the game (Debian's emscripten, `scripts/setup.sh --web`) into
# build/web/: the program (twentydays.js and .wasm), its data package (.data), the voices the
# page fetches for the language it plays in (audio/voice/CODE/) and its pages: index.html (the
# game to play) and autoplay.html (the game playing itself headless).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v emcmake >/dev/null; then
  echo "build-web: emscripten is not installed; run scripts/setup.sh --web" >&2
  exit 2
fi
cmake --preset web >/dev/null
cmake --build --preset web -j4
cp src/app/web/*.html build/web/
ls -l build/web/*.html build/web/twentydays.js build/web/twentydays.wasm build/web/twentydays.data
du -sb build/web/audio/voice/* | sed 's|^|voices: |'
