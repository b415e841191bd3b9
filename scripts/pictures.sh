#!/usr/bin/env bash
# Writes the README's pictures: runs the headless tour in English and in Chinese and keeps its
# pictures of the title, the lobby and each floor in docs/pictures/en/ and docs/pictures/zh/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" release toytower
bin="$root/build/release/toytower"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for lang in en zh; do
  "$bin" --headless --seed 1 --lang "$lang" --script "$root/content/tour.json" \
    --screenshots "$work/$lang" --data-dir "$work/data-$lang" >/dev/null
  mkdir -p "$root/docs/pictures/$lang"
  for name in title lobby floor1 floor2 floor3 floor4 floor5 floor6; do
    cp "$work/$lang/$name.png" "$root/docs/pictures/$lang/$name.png"
  done
done
echo "pictures written to $root/docs/pictures"
