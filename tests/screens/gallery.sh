#!/usr/bin/env bash
# Draws a gallery of widgets into pictures, with the shipped art and the engine's CPU renderer.
# Run after a build:
#   tests/screens/gallery.sh cards|battle [OUT_FOLDER]
# cards: every kind and state of card view, with the desktop's fonts; battle: the dice trays,
# power meters and reserve drawer (texts are the test font's boxes).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RUNEFELL_BUILD:-$root/build/release}
images=$build/assets/images
case ${1:-} in
  cards)
    suite=CardGallery out=${2:-$build/card-gallery}
    folders=(cards kit avatars album vikings.png)
    extra=(RUNEFELL_GALLERY_FONTS="$build/assets" RUNEFELL_GALLERY_FRAMES="$images/vikings.json") ;;
  battle)
    suite=BattleGallery out=${2:-$build/battle-gallery}
    folders=(dice cards kit)
    extra=() ;;
  *)
    echo "usage: $0 cards|battle [OUT_FOLDER]" >&2
    exit 2 ;;
esac
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
# Every picture as straight RGBA with a line "path width height" in the index.
(cd "$images" && find "${folders[@]}" -name '*.png') | while read -r path; do
  mkdir -p "$raw/$(dirname "$path")"
  size=$(identify -format '%w %h' "$images/$path")
  convert "$images/$path" -depth 8 "RGBA:$raw/$path.rgba"
  echo "$path $size" >> "$raw/index.txt"
done
cd "$root"
env RUNEFELL_GALLERY_IMAGES="$raw" RUNEFELL_GALLERY_OUT="$raw" "${extra[@]}" \
  "$build/bin/runefell-tests-screens" --gtest_filter="$suite.*" >/dev/null
mkdir -p "$out"
for size in "$raw"/*.size; do
  name=$(basename "$size" .size)
  read -r w h < "$size"
  convert -size "${w}x${h}" -depth 8 "RGBA:$raw/$name.rgba" "$out/$name.png"
  echo "$out/$name.png"
done
