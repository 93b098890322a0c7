#!/usr/bin/env bash
# Peak resident memory of ordalon-batch writing 50 and then 500 numbered PNG copies of the example
# sheet on every core (the default), and the same as one PDF; the figures for 50 and 500 copies
# should stay within 10 % of each other for the image files. The folders hold no times.ttf: the
# tool takes the system's Times New Roman, as an installed one does.
# Usage: bench/creator/engine/peak_memory.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/../../.."
tool=${1:-build}/creator/batch/ordalon-batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "threads: $(nproc)"
for output in png pdf; do
  for copies in 50 500; do
    folder="$work/$output-$copies"
    mkdir -p "$folder"
    printf '100\r\n5\r\nChimie organique\r\n0\r\n0\r\n4\r\n%d\r\nX\r\n0\r\n' "$copies" >"$folder/Exam.ini"
    pdf=()
    [ "$output" = pdf ] && pdf=(--pdf "$folder/Exam.pdf")
    /usr/bin/time -f '%M' -o "$work/peak" "$tool" --language EN --key A,B,C "${pdf[@]}" "$folder/Exam.ini" 2>/dev/null
    echo "$output, $copies copies: peak resident memory $(cat "$work/peak") KiB"
  done
done
