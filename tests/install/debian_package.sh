#!/usr/bin/env bash
# The Debian package: cpack makes it from the build, it carries the project's version, names
# the shared libraries it needs, holds the same tree as `cmake --install` laid out as a game
# (the program in /usr/games), stripped, with its debug information beside it, no path of the
# install prefix the tree was configured for, and the game unpacked from it checks its data and
# says its version. A second cpack run gives the same bytes. Where lintian is installed
# (scripts/setup.sh --dev) it must find no error and no warning.
#   debian_package.sh BUILD_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "debian_package: $*" >&2; exit 1; }

pack() {
  (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/$1" >"$work/cpack-$1.txt" 2>&1) \
    || { cat "$work/cpack-$1.txt" >&2; fail "cpack failed"; }
}
pack out
deb="$(find "$work/out" -maxdepth 1 -name 'twentydays_*.deb' | head -n 1)"
[ -n "$deb" ] || fail "cpack made no twentydays_*.deb"
[ "$(dpkg-deb -f "$deb" Package)" = twentydays ] || fail "the package is not named twentydays"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is $(dpkg-deb -f "$deb" Section), not games"
for field in Maintainer Homepage; do
  value="$(dpkg-deb -f "$deb" "$field")"
  [ -n "$value" ] && ! grep -q 'example\.' <<<"$value" || fail "the $field field is a placeholder: '$value'"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsqlite3 libsdl2 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents.txt"
for f in ./usr/games/twentydays ./usr/share/twentydays/scenes/Boot.scene ./usr/share/applications/org.twentydays.twentydays.desktop \
         ./usr/share/metainfo/org.twentydays.twentydays.metainfo.xml ./usr/share/man/man6/twentydays.6.gz \
         ./usr/share/icons/hicolor/48x48/apps/org.twentydays.twentydays.png ./usr/share/doc/twentydays/copyright \
         ./usr/share/doc/twentydays/changelog.gz; do
  grep -qxF "$f" "$work/contents.txt" || fail "the package lacks $f"
done
! grep -q '^\./usr/bin/' "$work/contents.txt" || fail "a game's program belongs in /usr/games, not /usr/bin"
dpkg-deb -e "$deb" "$work/control"
for script in postinst postrm; do
  [ ! -e "$work/control/$script" ] || fail "the package has a $script (a private module needs no ldconfig)"
done
dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/games/twentydays"
[ "$("$game" --version)" = "twentydays $version" ] || fail "the packaged binary does not say version $version"
"$game" --check >"$work/check.txt" 2>&1 || { cat "$work/check.txt" >&2; fail "--check fails in the unpacked package"; }
while IFS= read -r -d '' binary; do
  file -b "$binary" | grep -q ', stripped' || fail "$binary is not stripped"
  ! grep -qaF /usr/local "$binary" || fail "$binary holds a /usr/local path"
  link="$(readelf --string-dump=.gnu_debuglink "$binary" | sed -n 's/^ *\[ *0\] *//p')"
  [ -n "$link" ] && [ -n "$(find "$work/out/debug" -name "$link")" ] || fail "$binary has no debug file beside the package ($link)"
done < <(find "$work/root/usr/games" "$work/root/usr/lib" -type f -print0)

pack again
cmp "$deb" "$work/again/$(basename "$deb")" || fail "a second cpack run gave another package"
lint="lintian not installed (scripts/setup.sh --dev), not run"
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || { cat "$work/lintian.txt" >&2; fail "lintian finds errors or warnings"; }
  lint="lintian: no error or warning"
fi
echo "$(basename "$deb"): version $version, Depends: $depends; reproducible; $lint"
