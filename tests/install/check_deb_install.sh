#!/usr/bin/env bash
# The Debian package as a player's machine gets it: installed with apt-get (its dependencies
# from the archive), played from outside the source tree, which is hidden under an empty
# folder where the machine allows a mount namespace, and removed again.
#
#   tests/install/check_deb_install.sh [BUILD]     as root; `make deb-check` (CI runs it)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "${1:-build}" && pwd)
if [ "$(id -u)" != 0 ]; then
  echo "deb-check installs the package on this machine: run it as root" >&2
  exit 1
fi
version=$("$build_dir/bin/vezer" --version | awk '{print $2}')
deb="$build_dir/vezer_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  echo "deb-check: no $deb (make deb makes it)" >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' vezer 2>/dev/null | grep -q 'install ok installed'; then
  echo "deb-check: vezer is installed on this machine already and is left alone (apt-get remove vezer first)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d /tmp/vezer-deb-check-XXXXXX)
cleanup() {
  apt-get remove -y -q vezer >/dev/null || echo "deb-check: apt-get remove vezer failed" >&2
  rm -rf "$work"
}
trap cleanup EXIT
apt-get install -y -q --no-install-recommends "$deb" >/dev/null

# Played as a player plays it: from the home folder, no display, the data in $XDG_DATA_HOME.
play='
set -euo pipefail
for hidden in "$@"; do
  mount -t tmpfs -o ro,size=64k vezer-hidden "$hidden"
  [ -z "$(ls -A "$hidden")" ] || { echo "$hidden is still in view"; exit 1; }
done
cd "$WORK"
[ "$(command -v vezer)" = /usr/bin/vezer ] || { echo "vezer is not /usr/bin/vezer"; exit 1; }
[ "$(vezer --version)" = "vezer $VERSION" ] || { echo "vezer --version: $(vezer --version), not $VERSION"; exit 1; }
vezer --headless --autoplay --rooms 1 --quiet | tee "$WORK/autoplay.txt"
grep -q "^autoplay: 1 room won" "$WORK/autoplay.txt"
[ -f "$XDG_DATA_HOME/vezer/prefs.sqlite3" ] || { echo "no progress in $XDG_DATA_HOME/vezer"; exit 1; }
vezer --screenshot "$WORK/shot.png" --at 3 --quiet
[ "$(head -c 8 "$WORK/shot.png" | od -An -c | tr -d " ")" = "211PNG\r\n032\n" ] || { echo "the screenshot is no PNG"; exit 1; }
desktop-file-validate /usr/share/applications/vezer.desktop
[ -f /usr/share/icons/hicolor/256x256/apps/vezer.png ] && [ -f /usr/share/man/man6/vezer.6 ]
echo "deb-check: vezer $VERSION installed, played and pictured from /usr/bin, away from the source tree"
'
hidden=("$source_dir")
case "$build_dir/" in "$source_dir"/*) ;; *) hidden+=("$build_dir") ;; esac
env=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" WORK="$work" VERSION="$version")
if unshare --mount true 2>/dev/null; then
  "${env[@]}" unshare --mount bash -c "$play" deb-check "${hidden[@]}"
else
  echo "deb-check: no mount namespace here, so the source tree stays in view (the programs hold no path to it)"
  "${env[@]}" bash -c "$play" deb-check
fi
