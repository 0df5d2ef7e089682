#!/usr/bin/env bash
# The Debian package: cpack makes it from the build, it carries the project's version, names
# the shared libraries it needs, holds the same tree as `cmake --install`, and the game
# unpacked from it checks its data and says its version.
#   debian_package.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "debian_package: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.txt" 2>&1) \
  || { cat "$work/cpack.txt" >&2; fail "cpack failed"; }
deb="$(find "$work/out" -maxdepth 1 -name 'twentydays_*.deb' | head -n 1)"
[ -n "$deb" ] || fail "cpack made no twentydays_*.deb"
[ "$(dpkg-deb -f "$deb" Package)" = twentydays ] || fail "the package is not named twentydays"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsqlite3 libsdl2 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents.txt"
for f in ./usr/bin/twentydays ./usr/share/twentydays/scenes/Boot.scene ./usr/share/applications/org.twentydays.TwentyDays.desktop \
         ./usr/share/metainfo/org.twentydays.TwentyDays.metainfo.xml ./usr/share/man/man6/twentydays.6 \
         ./usr/share/icons/hicolor/48x48/apps/org.twentydays.TwentyDays.png; do
  grep -qxF "$f" "$work/contents.txt" || fail "the package lacks $f"
done
dpkg-deb -x "$deb" "$work/root"
[ "$("$work/root/usr/bin/twentydays" --version)" = "twentydays $version" ] || fail "the packaged binary does not say version $version"
"$work/root/usr/bin/twentydays" --check >"$work/check.txt" 2>&1 || { cat "$work/check.txt" >&2; fail "--check fails in the unpacked package"; }
echo "$(basename "$deb"): version $version, Depends: $depends"
