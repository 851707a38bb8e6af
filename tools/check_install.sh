#!/usr/bin/env bash
# Builds the release program, installs it as a package would (/usr under a
# scratch root) and checks what the desktop and a distribution read: the
# desktop entry, the metainfo, the icons, the manual page, the program's own
# answer to --version, and the Debian package made with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

build="build/release"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOLVANE_TESTS=OFF -DSOLVANE_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j"$jobs" > /dev/null

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr > /dev/null
usr="$root/usr"

fail() {
  echo "check_install: $*" >&2
  exit 1
}
# Runs a checker that must print nothing.
quiet() {
  local out
  out="$("$@" 2>&1)" || fail "$* failed:"$'\n'"$out"
  [ -z "$out" ] || fail "$* reported:"$'\n'"$out"
}

desktop=("$usr"/share/applications/*.desktop)
[ "${#desktop[@]}" -eq 1 ] && [ -f "${desktop[0]}" ] || fail "expected one desktop entry, found: ${desktop[*]}"
id="$(basename "${desktop[0]}" .desktop)"
quiet desktop-file-validate "${desktop[0]}"

metainfo="$usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
# No network here: the screenshot and home page addresses are not fetched.
for check in validate validate-tree; do
  target="$metainfo"
  [ "$check" = validate-tree ] && target="$root"
  out="$(appstreamcli "$check" --no-net --explain --strict "$target" 2>&1)" || fail "appstreamcli $check:"$'\n'"$out"
  [ "$(grep -c '^[EWI]:' <<<"$out")" -eq 0 ] || fail "appstreamcli $check reported:"$'\n'"$out"
done

for size in 16 22 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon is not a $size px PNG"
done
svg="$usr/share/icons/hicolor/scalable/apps/$id.svg"
file -b "$svg" | grep -q "SVG" || fail "no scalable icon $svg"

page="$usr/share/man/man6/solvane.6"
[ -f "$page" ] || fail "no manual page $page"
warnings="$(man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 > /dev/null)"
[ -z "$warnings" ] || fail "the manual page has faults:"$'\n'"$warnings"

version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/solvane" --version)"
[[ "$version" == "Solvane "* ]] || fail "solvane --version said: $version"

out="$(cd "$build" && cpack -G DEB 2>&1)" || fail "cpack failed:"$'\n'"$out"
deb=("$build"/solvane_*.deb)
[ "${#deb[@]}" -eq 1 ] && [ -f "${deb[0]}" ] || fail "expected one package, found: ${deb[*]}"
depends="$(dpkg-deb -f "${deb[0]}" Depends)"
grep -q "libqt6widgets6" <<<"$depends" || fail "package depends on: $depends"
listing="$(dpkg-deb -c "${deb[0]}")"
for path in usr/bin/solvane "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man6/solvane.6; do
  grep -q " \./$path\$" <<<"$listing" || fail "package lacks $path"
done

echo "check_install: $version installs cleanly; $(basename "${deb[0]}") depends on: $depends"
