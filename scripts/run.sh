#!/usr/bin/env bash
# Installs what is needed, builds the release and runs the app: a window when there is a display,
# otherwise the headless scripted tour of the demo building, writing screenshots to out/tour/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release toytower
bin="$root/build/release/toytower"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shots="$root/out/tour"
mkdir -p "$shots"
echo "No display: running the headless tour; its screenshots go to $shots"
status=0
"$bin" --headless --script "$root/content/tour.json" --screenshots "$shots" \
  --data-dir "$root/out/tour-data" "$@" || status=$?
count="$(find "$shots" -maxdepth 1 -name '*.png' | wc -l)"
echo "The tour wrote $count screenshots to $shots"
exit "$status"
