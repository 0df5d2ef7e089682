#!/usr/bin/env bash
# The installed game on its own: installs the build into a temporary prefix, moves that tree
# elsewhere, and runs the data check and a day of the autoplay player from there with the
# source and build trees hidden (a private mount namespace lays empty directories over
# them), so anything read from them would fail. Also checks the desktop files the way
# distributions do and that no path of the build machine is baked into the installed binaries
# (in a sanitizer build, none but the names of source files its checks report).
#   installed_tree.sh BUILD_DIR SOURCE_DIR VERSION [sanitized]
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
version="$3"
sanitized="${4:-}"
app=org.twentydays.twentydays
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "installed_tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"

for f in bin/twentydays share/twentydays/scenes/Boot.scene share/twentydays/settings.json \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/man/man6/twentydays.6.gz \
         share/doc/twentydays/copyright share/doc/twentydays/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$icon" ] || fail "missing the ${size}px icon"
  python3 - "$icon" "$size" <<'PY' || fail "$icon is not a ${size}x${size} PNG with alpha"
import struct, sys
head = open(sys.argv[1], 'rb').read(26)
w, h, depth, kind = struct.unpack('>IIBB', head[16:26])
sys.exit(0 if head[:8] == b'\x89PNG\r\n\x1a\n' and w == h == int(sys.argv[2]) and kind == 6 else 1)
PY
done
# The store listing: valid to the letter (offline: its addresses are not fetched), with its
# pictures, addresses, content rating, a release for every version of CHANGELOG.md, and its
# summary and description in every language of the game.
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" 2>&1 \
  || { cat "$work/appstream.txt" >&2; fail "appstreamcli validate --pedantic rejects the metainfo file"; }
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo file lacks release $version"
while read -r changed day; do
  grep -q "<release version=\"$changed\" date=\"$day\"" "$metainfo" || fail "CHANGELOG.md's $changed ($day) has no <release> in the metainfo file"
done < <(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$source/CHANGELOG.md")
for part in '<screenshot type="default">' '<caption>' '<url type="homepage">https://' '<url type="bugtracker">https://' \
            '<content_attribute id="money-advertising">'; do
  grep -qF "$part" "$metainfo" || fail "the metainfo file lacks $part"
done
! grep -q 'example\.\|@[A-Z_]*@' "$metainfo" || fail "the metainfo file holds a placeholder"
for lang in $(ls "$source/data/text" | sed -n 's/\.json$//p' | grep -v '^en$'); do
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the summary is not translated into $lang"
  grep -q "<p xml:lang=\"$lang\">" "$metainfo" || fail "the description is not translated into $lang"
  grep -q "^Comment\[$lang\]=" "$prefix/share/applications/$app.desktop" || fail "the desktop entry's comment is not translated into $lang"
  grep -q "^Name\[$lang\]=" "$prefix/share/applications/$app.desktop" || fail "the desktop entry's name is not given for $lang"
done

# The strings of a binary that name a path of the build machine. In a sanitizer build, the
# names of the source files its address and undefined-behaviour checks report are let through.
build_paths() {
  if [ -z "$sanitized" ]; then
    for path in "$source" "$build"; do
      if grep -qaF "$path" "$1"; then echo "$path"; fi
    done
    return
  fi
  local escaped
  escaped=$(printf '%s' "$source" | sed 's/[].[\*^$()+?{|]/\\&/g')
  strings -a -n 6 "$1" | grep -F -e "$source" -e "$build" | grep -vxE "$escaped/(src|tests)/[A-Za-z0-9_/.+-]+\.(cpp|h)" || true
}
while IFS= read -r -d '' binary; do
  found=$(build_paths "$binary")
  [ -z "$found" ] || fail "$binary holds the build machine's path: $(head -1 <<<"$found")"
done < <(find "$prefix/bin" "$prefix/lib" -type f -print0 2>/dev/null)

# Runs the installed binary with the trees out of reach, from an unrelated directory.
hidden() {
  unshare --map-root-user --mount bash -c '
    set -e
    for dir in "$@"; do mount -t tmpfs -o ro,size=1k none "$dir"; done
    cd /
    exec "$TD_PREFIX/bin/twentydays" $TD_ARGS' hide "$build" "$source"
}
unshare --map-root-user --mount true 2>/dev/null || fail "cannot make a private mount namespace (unshare) to hide the source tree"

[ "$(TD_PREFIX=$prefix TD_ARGS=--version hidden)" = "twentydays $version" ] || fail "--version does not print twentydays $version"
TD_PREFIX=$prefix TD_ARGS=--check hidden >"$work/check.txt" 2>&1 || { cat "$work/check.txt" >&2; fail "--check fails in the installed tree"; }
out="$(TD_PREFIX=$prefix TD_ARGS="--headless --bot --fresh --save $work/save --until step:LevelCompleteFunction" hidden 2>&1)" \
  || { echo "$out" >&2; fail "the autoplay player's day failed in the installed tree"; }
grep -q '^bot: day 1 complete in ' <<<"$out" || { echo "$out" >&2; fail "the autoplay player did not finish day 1"; }
echo "installed tree in $prefix: files, desktop entry, metainfo, icons, --check and day 1 ok"
