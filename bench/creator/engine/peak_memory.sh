#!/usr/bin/env bash
# Peak resident memory of ordalon-batch writing 10 and then 500 numbered PNG copies of the example
# sheet; the two figures should stay within 10 % of each other. The folders hold no times.ttf: the
# tool takes the system's Times New Roman, as an installed one does.
# Usage: bench/creator/engine/peak_memory.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/../../.."
tool=${1:-build}/creator/batch/ordalon-batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for copies in 10 500; do
  folder="$work/$copies"
  mkdir -p "$folder"
  printf '100\r\n5\r\nChimie organique\r\n0\r\n0\r\n4\r\n%d\r\nX\r\n0\r\n' "$copies" >"$folder/Exam.ini"
  /usr/bin/time -f '%M' -o "$work/peak" "$tool" --language EN --key A,B,C "$folder/Exam.ini" 2>/dev/null
  echo "$copies copies: peak resident memory $(cat "$work/peak") KiB"
done
