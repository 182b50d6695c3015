#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz and runs each
# for a bounded time over its seed corpus. A crash, leak or hang fails the script;
# the input is kept as build-fuzz/crash-<target>-* for a regression test.
# Usage: scripts/fuzz.sh [seconds per target, default $FUZZ_SECONDS or 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${FUZZ_SECONDS:-60}}"
dir=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMIVAR_CCACHE=ON -DLUMIVAR_GUI=OFF -DLUMIVAR_TESTS=OFF -DLUMIVAR_BENCH=OFF \
    -DLUMIVAR_SANITIZE=ON -DLUMIVAR_FUZZ=ON \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_project fuzz_image

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in project image; do
    work="$dir/corpus-$target"
    mkdir -p "$work"
    dict=()
    [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
    log="$dir/fuzz-$target.log"
    if "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 "${dict[@]}" -artifact_prefix="$dir/crash-$target-" \
        "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
        echo "fuzz_$target: no failure in ${seconds}s ($(grep -c . "$log") log lines, $log)"
    else
        tail -n 60 "$log"
        echo "fuzz_$target FAILED; input kept as $dir/crash-$target-*" >&2
        exit 1
    fi
done
