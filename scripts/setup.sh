#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the tools and the desktop front-end need.
# Safe to run twice: only what is missing is installed, and the package lists are fetched once.
#   scripts/setup.sh           what the build, the tests and the game need
#   scripts/setup.sh --fuzz    that and the fuzz toolchain (clang with libFuzzer), which
#                              scripts/fuzz.sh asks for; fuzzing stays outside CI
#   scripts/setup.sh --web     that and the browser build's toolchain (emscripten, with the
#                              node module it runs, stb_image for its textures), the headless
#                              Chromium its test uses and the npm module that drives it
#                              (playwright-core, pointed at Debian's Chromium: no browser download)
#   scripts/setup.sh --content that and the content tools' own: Blender, which makes the models
#                              (tools/make_models.py; the build reads the committed .glb files and
#                              needs no Blender), with numpy for its glTF exporter
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsqlite3-dev nlohmann-json3-dev libglm-dev libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev libgl-dev libgl1-mesa-dri
  fonts-noto-cjk fonts-dejavu-core
  python3-pil   # tools/make_sheets.py sets the sheets' words in those fonts
  xvfb xauth xdotool sox espeak-ng   # xdotool: the window tests click and type as a player
  appstream desktop-file-utils dpkg-dev file
  time python3 util-linux   # the whole-process benchmark: /usr/bin/time, taskset
)
web=0
# The page's test drives Chromium with playwright-core (tests/web/package-lock.json), once.
page_driver() {
  [ "$web" = 1 ] && [ ! -d "$(dirname "$0")/../tests/web/node_modules/playwright-core" ] || return 0
  echo "setup: installing the page test's driver (npm ci in tests/web)"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$(dirname "$0")/../tests/web" --no-audit --no-fund >/dev/null
}
for arg in "$@"; do
  case "$arg" in
    --fuzz) packages+=(clang-16 libclang-rt-16-dev) ;;  # 16: the first with std::source_location
    --web) packages+=(emscripten node-acorn libstb-dev chromium) web=1 ;;
    --content) packages+=(blender python3-numpy) ;;
    *) echo "setup: unknown option $arg (--fuzz adds the fuzz toolchain, --web the browser build's, --content the content tools')" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  page_driver
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
page_driver
