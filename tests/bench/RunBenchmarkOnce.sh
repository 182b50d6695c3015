#!/bin/sh
# Runs a benchmark program the way scripts/bench.sh does (CSV, repetitions
# interleaved), every benchmark once with the least time, and fails where the
# script would get no table: the program fails, a benchmark reports an error,
# a benchmark it lists has no row, or the runs differ in their counters (the
# CSV writer aborts on that, but only when the run with a counter of its own
# happens to come first). Times are not looked at.
# Usage: RunBenchmarkOnce.sh PROGRAM [benchmark options...]
set -eu
program="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work"

"$program" --benchmark_list_tests=true "$@" >"$work/names"
if ! "$program" --benchmark_repetitions=2 --benchmark_enable_random_interleaving=true \
        --benchmark_min_time=0.000001 --benchmark_format=csv \
        --benchmark_out="$work/runs.json" --benchmark_out_format=json "$@" \
        >"$work/runs.csv" 2>"$work/errors"; then
    echo "$program failed:" >&2
    tail -n 20 "$work/errors" >&2
    exit 1
fi

awk -F, -v names="$work/names" '
NR == 1 {
    if ($1 != "name") { print "no CSV header: " $0; bad = 1 }
    next
}
{
    name = $1; gsub(/"/, "", name)
    seen[name] = 1
    if ($9 == "true") { print name ": " $10; bad = 1 }
}
END {
    while ((getline line < names) > 0)
        if (!(line in seen)) { print line ": no row"; bad = 1 }
    exit bad
}' "$work/runs.csv" >&2

# The counters of every run, from the JSON written beside the CSV: a key that is
# not one of the library's own is a counter, and every run must have the same.
awk '
BEGIN {
    split("name family_index per_family_instance_index run_name run_type repetitions " \
          "repetition_index threads iterations real_time cpu_time time_unit aggregate_name " \
          "aggregate_unit label error_occurred error_message bytes_per_second " \
          "items_per_second big_o rms complexity", own, " ")
    for (k in own) library[own[k]] = 1
}
/"benchmarks": \[/ { inside = 1; next }
inside && /^ *\{/ { counters = ""; name = "" }
inside && /^ *"[^"]+": / {
    key = $0; sub(/^ *"/, "", key); sub(/".*/, "", key)
    if (key == "name") { name = $0; sub(/^ *"name": "/, "", name); sub(/",?$/, "", name) }
    else if (!(key in library)) counters = counters " " key
}
inside && /^ *\},?$/ {
    if (runs++ == 0) { first = counters; firstname = name }
    else if (counters != first) {
        printf "%s has counters [%s], %s [%s]: the CSV needs the same in every run\n",
            name, counters, firstname, first
        bad = 1
    }
}
END { exit bad }' "$work/runs.json" >&2
