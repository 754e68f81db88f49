#!/usr/bin/env bash
# Installs the build into a scratch prefix, validates what desktops read (desktop entry, AppStream
# metainfo, icons, man page) and starts the installed game from another folder: it must find its
# files beside its own executable, with no help from the environment.
source "$(dirname "$0")/common.bash"
build=$(dirname "$skyramp")
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "cmake --install failed"
app=com.skyramp.stuntdriving

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app.metainfo.xml" \
  >"$scratch/appstream.log" || { cat "$scratch/appstream.log"; fail "metainfo invalid"; }
for size in 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png" ] || fail "no ${size}px icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
[ -s "$prefix/share/man/man6/skyramp.6" ] || fail "no man page"
[ -s "$prefix/share/skyramp/levels/career_00.json" ] || fail "no level files installed"

version=$("$prefix/bin/skyramp" --version)
[[ $version =~ ^skyramp\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version printed '$version'"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
unset SKYRAMP_ASSETS SKYRAMP_SOURCE_DIR
"$prefix/bin/skyramp" --headless --frames 600 --data-dir "$scratch/data" >"$scratch/run.log" 2>&1 ||
  { cat "$scratch/run.log"; fail "the installed game did not run"; }
# Proof that the installed files are the ones read: a level broken in the prefix is refused (the
# source tree's copy is sound).
echo '{' >"$prefix/share/skyramp/levels/career_00.json"
set +e
"$prefix/bin/skyramp" --headless --frames 60 --data-dir "$scratch/data" --scene 2 \
  --set Mode=0 --set LevelNo=0 >"$scratch/broken.log" 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || { cat "$scratch/broken.log"; fail "a broken installed level gave exit $code"; }
echo "installed, validated and ran from $prefix"
