#!/usr/bin/env bash
# Runs the benchmarks and prints their figures: language load times, name
# throughput, scaling with text length and with variants, the command line's
# speed and peak memory on a million names, and ICU's Latin-Cyrillic
# transliterator on the same names as a reference for raw speed.
#
#   scripts/bench.sh [LANGUAGE]     (default: deutsch)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
mq_install_missing libbenchmark-dev icu-devtools time >&2

code=${1:-deutsch}
jobs=$(nproc 2>/dev/null || echo 2)
{
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
  cmake --build build-bench -j"$jobs"
} >&2

echo "== engine benchmarks =="
build-bench/bench/morvalquine_bench --benchmark_counters_tabular=true

echo
echo "== scaling: a text of 10,000 words against one of 1,000 (medians of 5 runs) =="
build-bench/bench/morvalquine_bench --benchmark_filter='^TextOfWords/(1000|10000)$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true |
  awk '/^TextOfWords\/1000_median/ { small = $2 } /^TextOfWords\/10000_median/ { large = $2 }
       END { if (small > 0) printf "1,000 words %.3f ms, 10,000 words %.3f ms: %.2f times\n", small, large, large / small }'

echo
echo "== a million names through the command line ($code) =="
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cut -f1 "tests/data/$code.tsv" | grep -v '^#' | grep -v '^$' > "$work/names"
count=$(wc -l < "$work/names")
repeat=$(( (1000000 + count - 1) / count ))
for _ in $(seq "$repeat"); do cat "$work/names"; done | head -n 1000000 > "$work/million"

cli=build-bench/cli/morvalquine-cli
/usr/bin/time -f "%e %M" -o "$work/cli.time" "$cli" -l "$code" < "$work/million" > "$work/cli.out"
read -r cli_seconds cli_kb < "$work/cli.time"
/usr/bin/time -f "%e %M" -o "$work/one.time" "$cli" -l "$code" --jobs 1 < "$work/million" > "$work/one.out"
read -r one_seconds one_kb < "$work/one.time"
/usr/bin/time -f "%e %M" -o "$work/icu.time" uconv -f utf-8 -t utf-8 -x Latin-Cyrillic < "$work/million" > "$work/icu.out"
read -r icu_seconds icu_kb < "$work/icu.time"
cmp -s "$work/cli.out" "$work/one.out" || echo "warning: one thread and several gave different output" >&2

awk -v c="$cli_seconds" -v m="$cli_kb" -v o="$one_seconds" -v om="$one_kb" -v i="$icu_seconds" -v n=1000000 \
    -v p="$(nproc 2>/dev/null || echo 1)" 'BEGIN {
  printf "morvalquine-cli (%d processors): %.2f s, %.0f names/s, peak memory %.1f MB\n", p, c, n / c, m / 1024
  printf "morvalquine-cli --jobs 1: %.2f s, %.0f names/s, peak memory %.1f MB\n", o, n / o, om / 1024
  printf "uconv -x Latin-Cyrillic: %.2f s, %.0f names/s\n", i, n / i
  printf "ratio (morvalquine / ICU names per second): %.2f; on one thread %.2f\n", i / c, i / o
}'
