#!/usr/bin/env bash
# Peak resident memory of ordalon-batch writing 50 and then 500 numbered PNG copies of the example
# sheet on every core (the default), and 500, 5,000 and 50,000 pages of one PDF (with the time each
# run took); the figures of one output should stay within 10 % of each other. The folders hold no
# times.ttf: the tool takes the system's Times New Roman, as an installed one does. Each folder is
# removed once measured, so that the 50,000 pages' file does not stay on the disk.
# Usage: bench/creator/engine/peak_memory.sh [BUILD_DIR [PDF_PAGES...]]   (default build, 500 5000 50000)
set -euo pipefail
cd "$(dirname "$0")/../../.."
tool=${1:-build}/creator/batch/ordalon-batch
shift || true
pdf_pages=("$@")
[ $# -gt 0 ] || pdf_pages=(500 5000 50000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "threads: $(nproc)"
measure() { # output copies
  local output=$1 copies=$2 folder="$work/$1-$2"
  mkdir -p "$folder"
  printf '100\r\n5\r\nChimie organique\r\n0\r\n0\r\n4\r\n%d\r\nX\r\n0\r\n' "$copies" >"$folder/Exam.ini"
  local pdf=()
  [ "$output" = pdf ] && pdf=(--pdf "$folder/Exam.pdf")
  /usr/bin/time -f '%M %e' -o "$work/peak" "$tool" --language EN --key A,B,C "${pdf[@]}" "$folder/Exam.ini" 2>/dev/null
  read -r peak seconds <"$work/peak"
  local unit=copies
  [ "$output" = pdf ] && unit=pages
  echo "$output, $copies $unit: peak resident memory $peak KiB, $seconds s"
  rm -rf "$folder"
}
for copies in 50 500; do measure png "$copies"; done
for pages in "${pdf_pages[@]}"; do measure pdf "$pages"; done
