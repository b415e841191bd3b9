#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test in the normal (debug) build, in the
# AddressSanitizer + UndefinedBehaviorSanitizer build and in the optimised (release) build, so that
# a fault that shows only with optimisation cannot land; one job per core (TOYTOWER_JOBS overrides).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cd "$root"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for preset in debug asan release; do
  echo "== build: $preset"
  bash scripts/build.sh "$preset"
  echo "== test: $preset"
  ctest --preset "$preset" -j "${TOYTOWER_JOBS:-$(nproc)}"
done
echo "== fuzz: short bounded runs"
bash scripts/fuzz.sh 15
