#!/bin/sh
# Installs into a temporary prefix and starts the installed program on an
# empty user folder: Home must land in the user's data folder, seeded from
# the installed assets, with the bundled history as the draw file.
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in bin/tippwerk bin/tippwerk-cli bin/tippwerk-service share/applications/tippwerk.desktop \
         share/icons/hicolor/scalable/apps/tippwerk.svg share/icons/hicolor/48x48/apps/tippwerk.png \
         share/tippwerk/Zahlen08.dat.bundled share/tippwerk/yippee.wav share/tippwerk/Tippwerk.pdf \
         share/doc/tippwerk/LICENSE; do
    [ -e "$tmp/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
chmod -R a-w "$tmp/prefix"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp"
export QT_QPA_PLATFORM=offscreen
unset TIPPWERK_HOME
mkdir -p "$HOME"
"$tmp/prefix/bin/tippwerk" --screenshot "$tmp/shot.png"
[ -s "$tmp/shot.png" ] || { echo "the installed program did not start"; exit 1; }
[ -s "$XDG_DATA_HOME/Tippwerk/Zahlen08.dat" ] || { echo "no draw file in the user's data folder"; exit 1; }
# "Dokumentation anzeigen" opens Home + "Tippwerk.pdf".
cmp -s "$tmp/prefix/share/tippwerk/Tippwerk.pdf" "$XDG_DATA_HOME/Tippwerk/Tippwerk.pdf" ||
    { echo "the manual was not seeded into Home"; exit 1; }
[ ! -e "$tmp/prefix/bin/Zahlen08.dat" ] || { echo "the program wrote beside itself"; exit 1; }
[ -s "$XDG_CONFIG_HOME/Tippwerk/settings.reg" ] || echo "note: settings are written at close only"
lines=$("$tmp/prefix/bin/tippwerk-cli" draws | wc -l)
[ "$lines" -gt 6000 ] || { echo "tippwerk-cli read $lines draws from Home"; exit 1; }
chmod -R u+w "$tmp/prefix"
echo "install test passed"
