#!/usr/bin/env bash
# Draws the dice trays, power meters and reserve drawer into one picture, with the shipped art
# and the engine's CPU renderer (texts are the test font's boxes). Run after a build:
#   tests/screens/Battle/gallery.sh [OUT_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${RUNEFELL_BUILD:-$root/build/release}
out=${1:-$build/battle-gallery}
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
images=$build/assets/images
(cd "$images" && find dice cards kit -name '*.png') | while read -r path; do
  mkdir -p "$raw/$(dirname "$path")"
  size=$(identify -format '%w %h' "$images/$path")
  convert "$images/$path" -depth 8 "RGBA:$raw/$path.rgba"
  echo "$path $size" >> "$raw/index.txt"
done
cd "$root"
RUNEFELL_GALLERY_IMAGES=$raw RUNEFELL_GALLERY_OUT=$raw \
  "$build/bin/runefell-tests-screens" --gtest_filter='BattleGallery.*' >/dev/null
mkdir -p "$out"
for size in "$raw"/*.size; do
  name=$(basename "$size" .size)
  read -r w h < "$size"
  convert -size "${w}x${h}" -depth 8 "RGBA:$raw/$name.rgba" "$out/$name.png"
  echo "$out/$name.png"
done
