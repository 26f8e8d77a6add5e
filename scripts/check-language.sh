#!/usr/bin/env bash
# Converts one language's sources and runs its golden lists, without a full
# rebuild: the loop of a data writer who edits data/CODE/ and looks.
#
#   scripts/check-language.sh CODE [--trace] [NAME...]
#
# A broken source line stops it with the file and line; rules that can
# never apply are warned about. With names, also prints their
# transcriptions, and with --trace which rule line wrote each part.
# MQ_BUILD names the build directory whose tools are used (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
code=${1:?usage: scripts/check-language.sh CODE [--trace] [NAME...]}
shift
trace=()
if [ "${1:-}" = "--trace" ]; then
  trace=(--trace)
  shift
fi
build=${MQ_BUILD:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/tools/datac/morvalquine-datac" "$code" "data/$code" "$out"
lists=("tests/data/$code.tsv")
[ -f "tests/data/pending/$code.tsv" ] && lists+=("tests/data/pending/$code.tsv")
status=0
if [ -f "tests/data/$code.tsv" ]; then
  "$build/tests/golden/golden_runner" --data "$out" --language "$code" "${lists[@]}" || status=$?
fi
if [ $# -gt 0 ]; then
  if ((${#trace[@]})); then
    printf '%s\n' "$@" | "$build/cli/morvalquine-cli" --data "$out" -l "$code" --trace
  else
    "$build/cli/morvalquine-cli" --data "$out" -l "$code" --tsv < <(printf '%s\n' "$@")
  fi
fi
exit $status
