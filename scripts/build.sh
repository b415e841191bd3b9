#!/usr/bin/env bash
# Configures and builds one preset (debug, release or asan): scripts/build.sh PRESET [targets...]
# Builds with one job per core of the machine (TOYTOWER_JOBS overrides).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-release}"
shift || true
cd "$root"
jobs="${TOYTOWER_JOBS:-$(nproc)}"
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
else
  cmake --build --preset "$preset" -j "$jobs"
fi
