#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test in the normal (debug) build, in the
# AddressSanitizer + UndefinedBehaviorSanitizer build and in the optimised (release) build, so that
# a fault that shows only with optimisation cannot land; then short bounded fuzz runs.
# The three builds use every core (TOYTOWER_JOBS overrides the count). The three suites then run
# side by side with the fuzz runs, sharing the cores: each suite ends on a few long end-to-end
# runs of the whole program, which would otherwise leave most cores idle.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cd "$root"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
jobs="${TOYTOWER_JOBS:-$(nproc)}"
presets=(debug asan release)
for preset in "${presets[@]}"; do
  echo "== build: $preset"
  bash scripts/build.sh "$preset"
done

# The sanitizer suite is the longest and may use every core; the debug and release suites take
# three eighths and a quarter beside it while they last (tests never depend on the machine's
# speed, so the cores are shared rather than split).
share() { local n=$(( jobs * $1 / 8 )); echo $(( n > 0 ? n : 1 )); }
declare -A suite_jobs=([debug]="$(share 3)" [asan]="$jobs" [release]="$(share 2)")
declare -A pids
for preset in "${presets[@]}"; do
  echo "== test: $preset (${suite_jobs[$preset]} jobs; log build/$preset/ctest.log)"
  ctest --preset "$preset" -j "${suite_jobs[$preset]}" > "build/$preset/ctest.log" 2>&1 &
  pids[$preset]=$!
done
echo "== fuzz: short bounded runs (log build/fuzz.log)"
mkdir -p build
bash scripts/fuzz.sh 15 > build/fuzz.log 2>&1 &
fuzz_pid=$!

failed=()
for preset in "${presets[@]}"; do
  if wait "${pids[$preset]}"; then
    echo "== test: $preset passed"
    grep -E "tests passed|Total Test time" "build/$preset/ctest.log" || true
  else
    echo "== test: $preset FAILED"
    grep -vE "^ *Start |Test +#[0-9]+: .* Passed" "build/$preset/ctest.log" || true
    failed+=("$preset")
  fi
done
if wait "$fuzz_pid"; then
  cat build/fuzz.log
else
  echo "== fuzz FAILED"
  cat build/fuzz.log
  failed+=(fuzz)
fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo "== failed: ${failed[*]}"
  exit 1
fi
echo "== every test passed"
