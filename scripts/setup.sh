#!/usr/bin/env bash
# Installs the Debian packages the game needs, in groups. Safe to run twice: only what is
# missing is installed, and the package lists are fetched once.
#   scripts/setup.sh           what building and playing the game needs: the compiler, CMake,
#                              the libraries and the fonts
#   scripts/setup.sh --dev     that and the test and tool chain: GoogleTest, Google Benchmark,
#                              clang-format, the virtual screen and input the window's tests use,
#                              the content tools' Python modules and voices, the packaging and
#                              store-listing checkers (scripts/test.sh asks for it)
#   scripts/setup.sh --fuzz    that and the fuzz toolchain (clang with libFuzzer), which
#                              scripts/fuzz.sh asks for; fuzzing stays outside CI
#   scripts/setup.sh --web     that and the browser build's toolchain (emscripten, with the
#                              node module it runs, stb_image for its textures), the headless
#                              Chromium its test uses and the npm module that drives it
#                              (playwright-core, pointed at Debian's Chromium: no browser download)
#   scripts/setup.sh --analytics   that and ClickHouse (server and client), which the analytics
#                              export's tests start on 127.0.0.1 and skip without
#   scripts/setup.sh --content that and the content tools' own: Blender, which makes the models
#                              (tools/make_models.py; the build reads the committed .glb files and
#                              needs no Blender), with numpy for its glTF exporter
# The options add up: scripts/setup.sh --dev --web.
set -euo pipefail

play=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libglm-dev libtinygltf-dev
  libcurl4-openssl-dev   # the analytics export and the remote settings speak HTTP
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev libgl-dev libgl1-mesa-dri
  fonts-noto-cjk fonts-dejavu-core
)
dev=(
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  python3-pil   # tools/make_sheets.py sets the sheets' words in those fonts
  gettext   # msgfmt: tools/texts_po.py checks the translators' .po files with it
  xvfb xauth xdotool sox espeak-ng   # xdotool: the window tests click and type as a player
  appstream desktop-file-utils dpkg-dev file lintian   # the package and its store listing
  time python3 util-linux   # the whole-process benchmark: /usr/bin/time, taskset
)
packages=("${play[@]}")
groups="playing"
web=0
# The page's test drives Chromium with playwright-core (tests/web/package-lock.json), once.
page_driver() {
  [ "$web" = 1 ] && [ ! -d "$(dirname "$0")/../tests/web/node_modules/playwright-core" ] || return 0
  echo "setup: installing the page test's driver (npm ci in tests/web)"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$(dirname "$0")/../tests/web" --no-audit --no-fund >/dev/null
}
for arg in "$@"; do
  case "$arg" in
    --dev) packages+=("${dev[@]}") groups+=", tests and tools" ;;
    --fuzz) packages+=(clang-16 libclang-rt-16-dev) groups+=", fuzzing" ;;  # 16: the first with std::source_location
    --web) packages+=(emscripten node-acorn libstb-dev chromium brotli) groups+=", the browser build" web=1 ;;
    --analytics) packages+=(clickhouse-server clickhouse-client) groups+=", ClickHouse for the analytics tests" ;;
    --content) packages+=(blender python3-numpy) groups+=", the content tools" ;;
    *) echo "setup: unknown option $arg (--dev adds the test and tool chain, --fuzz the fuzz toolchain, --web the browser build's, --analytics ClickHouse, --content the content tools')" >&2; exit 2 ;;
  esac
done
[[ " $* " == *" --dev "* ]] || echo "setup: the packages for playing (scripts/setup.sh --dev adds the test and tool chain)"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present for $groups"
  page_driver
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing for $groups: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
page_driver
