#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs each for a bounded time: scripts/fuzz.sh [seconds per target, default 20].
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
out="$root/build/fuzz"
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -I"$root" $(pkg-config --cflags glm 2>/dev/null || true) -DGLM_ENABLE_EXPERIMENTAL -DGLM_FORCE_XYZW_ONLY)
build() {  # name sources...
  local name="$1"; shift
  local target="$out/$name"
  local newest
  newest="$(ls -t "$@" "$root"/engine/services/*.h "$root"/game/framework/save/*.h | head -1)"
  if [ ! -x "$target" ] || [ "$newest" -nt "$target" ]; then
    echo "fuzz: building $name"
    clang++ "${flags[@]}" "$@" -o "$target"
  fi
}
build binary_reader_fuzz "$root/fuzz/BinaryReaderFuzz.cpp" "$root/engine/services/BinaryReader.cpp"
build json_reader_fuzz "$root/fuzz/JsonReaderFuzz.cpp" "$root/engine/services/JsonReader.cpp" \
  "$root/engine/services/Files.cpp" "$root/engine/core/Log.cpp"
build save_record_fuzz "$root/fuzz/SaveRecordFuzz.cpp" "$root/game/framework/save/MyDataInfo.cpp" \
  "$root/game/framework/core/SceneNameType.cpp" "$root/engine/services/JsonReader.cpp" \
  "$root/engine/services/Files.cpp" "$root/engine/core/Log.cpp"
run() {  # name corpus
  local work="$out/corpus-$1"
  mkdir -p "$work"
  echo "fuzz: running $1 for ${seconds}s"
  "$out/$1" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$out/$1-" "$work" "$root/fuzz/corpus/$2" 2>&1 | tail -n 3
  test "${PIPESTATUS[0]}" -eq 0
}
run binary_reader_fuzz binary
run json_reader_fuzz json
run save_record_fuzz save
echo "fuzz: no crash"
