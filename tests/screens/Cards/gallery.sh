#!/usr/bin/env bash
# Draws every kind and state of card view into one picture, with the shipped art and the engine's
# CPU renderer and the desktop's fonts. Run after a build:
#   tests/screens/Cards/gallery.sh [OUT_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${RUNEFELL_BUILD:-$root/build/release}
out=${1:-$build/card-gallery}
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
images=$build/assets/images
# Every picture as straight RGBA with a line "path width height" in the index.
(cd "$images" && find cards kit avatars album vikings.png -name '*.png') | while read -r path; do
  mkdir -p "$raw/$(dirname "$path")"
  size=$(identify -format '%w %h' "$images/$path")
  convert "$images/$path" -depth 8 "RGBA:$raw/$path.rgba"
  echo "$path $size" >> "$raw/index.txt"
done
cd "$root"
RUNEFELL_GALLERY_IMAGES=$raw RUNEFELL_GALLERY_FONTS=$build/assets RUNEFELL_GALLERY_FRAMES=$images/vikings.json RUNEFELL_GALLERY_OUT=$raw \
  "$build/bin/runefell-tests-screens" --gtest_filter='CardGallery.*' >/dev/null
mkdir -p "$out"
for size in "$raw"/*.size; do
  name=$(basename "$size" .size)
  read -r w h < "$size"
  convert -size "${w}x${h}" -depth 8 "RGBA:$raw/$name.rgba" "$out/$name.png"
  echo "$out/$name.png"
done
