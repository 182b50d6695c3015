#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench), runs them and prints one table:
# times per size, the ratios the targets are stated in, and the peak memory of
# `lumivar-cli export` and of saving on the x100 project.
# Usage: scripts/bench.sh [repetitions]   (default 5; each time is the minimum CPU time)
set -euo pipefail
cd "$(dirname "$0")/.."
reps="${1:-5}"
scripts/setup.sh
dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIVAR_CCACHE=ON -DLUMIVAR_BENCH=ON \
      -DLUMIVAR_GUI=ON \
      -DLUMIVAR_TESTS=OFF >/dev/null
targets=(lumivar_bench lumivar-bench-gen lumivar-bench-save lumivar-cli lumivar_bench_sheet)
# The window's benchmark exists once the editor's pages do.
grep -q 'lumivar_bench_window' "$dir/build.ninja" && targets+=(lumivar_bench_window)
if ! cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}" >"$dir/bench-build.log" 2>&1; then
    tail -n 30 "$dir/bench-build.log" >&2
    exit 1
fi

# A RAM folder where there is one: the files written are timed for their CPU work,
# not for the disk under them.
ram=/dev/shm
[ -d "$ram" ] && [ -w "$ram" ] || ram="${TMPDIR:-/tmp}"
work="$(mktemp -d "$ram/lumivar-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work"

echo "Running the benchmarks ($reps repetitions; several minutes)..." >&2
"$dir/bench/lumivar_bench" --benchmark_repetitions="$reps" --benchmark_format=csv \
    --benchmark_enable_random_interleaving=true \
    2>/dev/null >"$work/bench.csv"
if [ -x "$dir/bench/lumivar_bench_window" ]; then
    QT_QPA_PLATFORM=offscreen "$dir/bench/lumivar_bench_window" \
        --benchmark_repetitions="$reps" --benchmark_format=csv \
        --benchmark_enable_random_interleaving=true 2>/dev/null |
        grep -v '^name,' >>"$work/bench.csv"
fi
# The timing sheet, in a Qt application of its own; x100 runs once.
QT_QPA_PLATFORM=offscreen "$dir/bench/lumivar_bench_sheet" \
    --benchmark_repetitions="$reps" --benchmark_format=csv \
    --benchmark_enable_random_interleaving=true 2>/dev/null |
    grep -v '^name,' >>"$work/bench.csv"

# Peak memory of the command-line export of the x100 project. The export refuses
# the project (the image cannot hold it), but only after reading and validating.
"$dir/bench/lumivar-bench-gen" "$work/projects" >/dev/null
x100="$work/projects/x100.ypp"
/usr/bin/time -v "$dir/app/lumivar-cli" export "$x100" "$work/x100.yp1" \
    >/dev/null 2>"$work/time.txt" || true
rss_kb="$(awk -F': *' '/Maximum resident set size/ {print $2}' "$work/time.txt")"
file_bytes="$(stat -c %s "$x100")"
# Peak memory of the companion's timing sheet of the x10 project.
x10="$work/projects/x10.ypp"
/usr/bin/time -v "$dir/app/lumivar-cli" report "$x10" "$work/x10.pdf" \
    >/dev/null 2>"$work/time-report.txt"
report_kb="$(awk -F': *' '/Maximum resident set size/ {print $2}' "$work/time-report.txt")"
x10_bytes="$(stat -c %s "$x10")"
# Peak memory while saving the x100 project (the loaded project included), as the
# window's save does.
read -r save_before_kb save_peak_kb < <("$dir/bench/lumivar-bench-save" "$x100" \
    "$work/x100-saved.ypp")

awk -F, -v rss_kb="$rss_kb" -v file_bytes="$file_bytes" -v save_before_kb="$save_before_kb" \
    -v save_peak_kb="$save_peak_kb" -v report_kb="$report_kb" -v x10_bytes="$x10_bytes" \
    -v when="$(date '+%Y-%m-%d %H:%M')" '
function num(op, size) { return (op "/" size) in best ? best[op "/" size] : "" }
function cell(v, fmt) { return v == "" ? "-" : sprintf(fmt, v) }
function ratio(a, b) { return (a == "" || b == "" || b == 0) ? "" : a / b }
function verdict(v, limit) { if (v == "") return "-"; return v <= limit ? "ok" : "MISSED" }
# The slowest of a family of rows ("CommandUndo/...") and how many they are and
# take together; "" and 0 for a family that did not run.
function slowest_of(prefix,   name, found) {
    found = ""
    for (name in best)
        if (index(name, prefix) == 1 && (found == "" || best[name] > best[found]))
            found = name
    return found
}
function count_of(prefix,   name, n) {
    for (name in best) if (index(name, prefix) == 1) n++
    return n + 0
}
function total_of(prefix,   name, t) {
    for (name in best) if (index(name, prefix) == 1) t += best[name]
    return t + 0
}
function row(label, l, t, h, g1, g2, target, result) {
    printf "| %-34s | %10s | %10s | %10s | %9s | %9s | %8s | %-6s |\n", label, l, t, h, g1, g2,
        target, result
}
# Growth per decade: limit to x10 and x10 to x100, each at most 13-fold.
function timerow(label, op,   l, t, h, g1, g2, worst) {
    l = num(op, "limit"); t = num(op, "x10"); h = num(op, "x100")
    if (l == "") return
    g1 = ratio(t, l); g2 = ratio(h, t)
    worst = g1 == "" ? g2 : (g2 == "" || g1 > g2) ? g1 : g2
    row(label " (ms)", cell(l, "%.3f"), cell(t, "%.2f"), cell(h, "%.1f"), cell(g1, "%.1fx"),
        cell(g2, "%.1fx"), (worst == "" ? "-" : "<= 13x"), verdict(worst, 13))
    if (worst != "" && worst > 13) missed++
}
function limitrow(label, op, most,   l) {
    l = num(op, "limit")
    if (l == "") return
    row(label " (ms)", cell(l, "%.3f"), "-", "-", "", "", "< " most, verdict(l, most))
    if (l > most) missed++
}
# A benchmark of the limit project alone, registered without a size.
function onerow(label, op, most,   l) {
    l = best[op]
    if (l == "") return
    row(label " (ms)", cell(l, "%.3f"), "-", "-", "", "", "<= " most, verdict(l, most))
    if (l > most) missed++
}
# The worse of the two long-list files, against reading the same file.
function longrow(label, op, limit,   a, d, worst) {
    a = ratio(num(op, "ascending"), num("ReadOrdered", "ascending"))
    d = ratio(num(op, "descending"), num("ReadOrdered", "descending"))
    worst = a == "" ? d : (d == "" || a > d) ? a : d
    if (worst == "") return
    row(label, "-", "-", sprintf("%.2f", worst), "", "", "<= " limit, verdict(worst, limit))
    if (worst > limit) missed++
}
function ratiorow(label, a, b, limit, sizes,   n, s, v, out, worst, k) {
    n = split(sizes, s, " "); worst = ""
    for (k = 1; k <= 3; k++) out[k] = "-"
    for (k = 1; k <= n; k++) {
        v = ratio(num(a, s[k]), num(b, s[k]))
        if (v == "") continue
        out[s[k] == "limit" ? 1 : s[k] == "x10" ? 2 : 3] = sprintf("%.2f", v)
        if (worst == "" || v > worst) worst = v
    }
    if (worst == "") return
    row(label, out[1], out[2], out[3], "", "", "<= " limit, verdict(worst, limit))
    if (worst > limit) missed++
}
NR > 1 && $1 !~ /_(mean|median|stddev|cv)"?$/ && $9 != "true" {
    name = $1; gsub(/"/, "", name); sub(/^BM_/, "", name)
    ms = $4; if ($5 == "us") ms /= 1000; else if ($5 == "ns") ms /= 1e6; else if ($5 == "s") ms *= 1000
    if (!(name in best) || ms < best[name]) best[name] = ms
}
END {
    print "Lumivar benchmarks, " when " (CPU time, minimum of the repetitions)"
    print ""
    row("measure", "limit", "x10", "x100", "x10/limit", "x100/x10", "target", "result")
    print "|------------------------------------|------------|------------|------------|-----------|-----------|----------|--------|"
    timerow("libxml2 parse alone", "ParseBare")
    timerow("ReadProject", "ReadProject")
    timerow("libxml2 build and write alone", "BuildWriteBare")
    timerow("SaveProject", "SaveProject")
    timerow("Validate", "Validate")
    timerow("Assign + Optimize", "AssignOptimize")
    timerow("CheckProject", "CheckProject")
    timerow("BuildFlashImage", "BuildFlashImage")
    timerow("WriteFlashImage", "WriteFlashImage")
    timerow("whole export", "ExportFlashImage")
    timerow("open into window (offscreen)", "OpenWindow")
    timerow("timing sheet PDF", "TimingSheet")
    limitrow("diff: read both, effect, structure", "Diff", 1000)
    onerow("paint all cycles stacked", "PaintCyclesStacked", 16)
    onerow("paint all day plans stacked", "PaintDayPlansStacked", 16)
    onerow("paint the year calendar", "PaintYearCalendar", 16)
    onerow("check after a burst of edits", "CheckAfterBurst", 16)
    # The whole timing sheet of limit as a PDF: measured, with no target.
    if ("TimingSheetPdf" in best)
        row("timing sheet PDF of limit (ms)", cell(best["TimingSheetPdf"], "%.1f"), "-", "-", "",
            "", "-", "-")
    # Each command with its undo, on limit in the window: one frame at most.
    slowest = slowest_of("CommandUndo/")
    if (slowest != "") {
        step = best[slowest]
        row("slowest command + undo (ms)", sprintf("%.3f", step), "-", "-", "", "", "<= 16",
            verdict(step, 16))
        if (step > 16) missed++
    }
    # Each command or its undo on the long lists in the window, check panel shown,
    # the check after the edit included: the window answers within half a second.
    slowlong = slowest_of("EditLongLists/")
    if (slowlong != "") {
        longstep = best[slowlong]
        row("slowest edit on long lists (ms)", "-", "-", sprintf("%.1f", longstep), "", "",
            "<= 500", verdict(longstep, 500))
        if (longstep > 500) missed++
    }
    ratiorow("ReadProject / libxml2 parse", "ReadProject", "ParseBare", 1.5, "limit x10 x100")
    ratiorow("SaveProject / libxml2 build+write", "SaveProject", "BuildWriteBare", 1.5,
             "limit x10 x100")
    ratiorow("whole export / ReadProject", "ExportFlashImage", "ReadProject", 1, "limit")
    ratiorow("import of its image / ReadProject", "ImportImage", "ReadProject", 1, "limit")
    ratiorow("CheckProject / (Assign + Optimize)", "CheckProject", "AssignOptimize", 3,
             "x10 x100")
    ratiorow("window open / ReadProject", "OpenWindow", "ReadProjectAlone", 3, "limit")
    # A cycle name ten times as long: the sheet at most 13 times the time.
    short = num("SheetLongName", "name1e4"); long = num("SheetLongName", "name1e5")
    textgrowth = ratio(long, short)
    if (textgrowth != "") {
        row("sheet, 10^5 / 10^4 chars of a name", "-", "-", sprintf("%.1fx", textgrowth), "",
            "", "<= 13x", verdict(textgrowth, 13))
        if (textgrowth > 13) missed++
    }
    # The long lists: validating and checking them costs at most twice reading them.
    longrow("Validate long lists / ReadProject", "ValidateOrdered", 2)
    longrow("CheckProject long lists / ReadProject", "CheckOrdered", 2)
    asc = num("ReadOrdered", "ascending"); desc = num("ReadOrdered", "descending")
    order = ratio(desc, asc)
    if (order != "") {
        row("ReadProject descending / ascending", "-", "-", sprintf("%.2f", order), "", "",
            "<= 1.5", verdict(order, 1.5))
        if (order > 1.5) missed++
    }
    if (rss_kb != "" && file_bytes > 0) {
        mem = rss_kb * 1024 / file_bytes
        row("cli export peak RSS / file size", "-", "-", sprintf("%.2f", mem), "", "", "<= 10",
            verdict(mem, 10))
        if (mem > 10) missed++
    }
    if (report_kb != "" && x10_bytes > 0) {
        sheet = report_kb * 1024 / x10_bytes
        row("cli report peak RSS / file size", "-", sprintf("%.2f", sheet), "-", "", "",
            "<= 10", verdict(sheet, 10))
        if (sheet > 10) missed++
    }
    if (save_peak_kb != "" && file_bytes > 0) {
        save = save_peak_kb * 1024 / file_bytes
        row("save peak RSS / file size", "-", "-", sprintf("%.2f", save), "", "", "<= 3",
            verdict(save, 3))
        if (save > 3) missed++
    }
    if (file_bytes > 0)
        printf "\nx100 project file %.1f MB; lumivar-cli export peak RSS %.1f MB; saving it: " \
            "%.1f MB resident before, %.1f MB at the peak.\n", file_bytes / 1048576,
            rss_kb / 1024, save_before_kb / 1024, save_peak_kb / 1024
    if (slowest != "")
        printf "Slowest command with its undo on limit (window offscreen): %s, %.2f ms; " \
            "mean of the %d commands %.2f ms.\n", substr(slowest, 13), step,
            count_of("CommandUndo/"), total_of("CommandUndo/") / count_of("CommandUndo/")
    if (slowlong != "")
        printf "Slowest edit (or its undo) on the long lists with its check (window offscreen, " \
            "panel shown): %s, %.1f ms; mean of the %d commands %.1f ms.\n", substr(slowlong, 15),
            longstep, count_of("EditLongLists/"),
            total_of("EditLongLists/") / count_of("EditLongLists/")
    if (asc != "")
        printf "ReadProject of the long lists: ascending %.1f ms, descending %.1f ms; " \
            "Validate %.1f and %.1f ms; CheckProject %.1f and %.1f ms.\n", asc, desc,
            num("ValidateOrdered", "ascending"), num("ValidateOrdered", "descending"),
            num("CheckOrdered", "ascending"), num("CheckOrdered", "descending")
    if (report_kb != "")
        printf "lumivar-cli report of x10 (%.1f MB): peak RSS %.1f MB; timing sheet of a " \
            "name of 10^4 / 10^5 characters: %.1f / %.1f ms.\n", x10_bytes / 1048576,
            report_kb / 1024, short, long
    if (missed) printf "\n%d target(s) missed.\n", missed
}' "$work/bench.csv"
