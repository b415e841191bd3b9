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
mkdir -p "$root/out/tour"
exec "$bin" --headless --script "$root/content/tour.json" --screenshots "$root/out/tour" \
  --data-dir "$root/out/tour-data" "$@"
