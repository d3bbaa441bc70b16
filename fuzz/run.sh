#!/usr/bin/env bash
# Builds the session fuzz target with clang and fuzzes for a bounded time on
# a copy of the seed corpus. Any finding (crash, sanitizer report, timeout,
# out of memory, failed session check) makes the script fail; the input that
# caused it is left in the build directory as crash-*, timeout-* or oom-*.
#
#   fuzz/run.sh            # 60 s
#   fuzz/run.sh 600        # longer
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${KORVANTA_FUZZ_BUILD:-$here/../build-fuzz}"
seconds="${1:-60}"

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
# cmake --build takes its parallel level from CMAKE_BUILD_PARALLEL_LEVEL
# when that is set (a busy machine, CI); every core only when it is not.
if [[ -v CMAKE_BUILD_PARALLEL_LEVEL ]]; then
  cmake --build "$build"
else
  cmake --build "$build" -j "$(nproc)"
fi

# libFuzzer adds what it finds to the corpus directory it is given; the
# repository's seeds stay as they are.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/corpus/* "$work"/

"$build/korvanta_fuzz" "$work" \
  -dict="$here/korvanta.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix="$build/" -print_final_stats=1
