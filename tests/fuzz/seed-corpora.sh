#!/usr/bin/env bash
# Gathers the seeds of every fuzz target from the examples and the test fixtures, and merges them
# into tests/fuzz/corpus/TARGET/, keeping only inputs that reach coverage no other one does
# (libFuzzer's -merge=1). Run by hand after scripts/fuzz.sh has built the targets; the corpora are
# committed.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${BUILD_DIR:-build-fuzz}
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT

seed() { # TARGET FILE...
  mkdir -p "$seeds/$1"
  local target=$1
  shift
  for file in "$@"; do cp "$file" "$seeds/$target/$(sha1sum "$file" | cut -c1-16)"; done
}
text_seed() { # TARGET BYTES (printf format)
  mkdir -p "$seeds/$1"
  printf -- "$2" >"$seeds/$1/text-$(printf -- "$2" | sha1sum | cut -c1-16)"
}

seed language_file examples/language.cfg
for code in 'FR' 'EN\r\n' ' es tail' 'ESPANOL'; do text_seed language_file "$code"; done
seed project_file examples/Chimie.ini
text_seed project_file '40\r\n4\r\nTitre\r\n1\r\n0\r\n4\r\n30\r\nModeleVide\r\n0\r\n'
seed students_file examples/*.txt
text_seed students_file '12\tJean\tDupont\n\n  -3\tA\tB\nx\ty\tz\n2147483648\ta\tb\n'
seed marks_file tests/students/marks/files/*.htm
text_seed answers_file '\xef\xbb\xbfScan,Page,Number,Name,Q1,Q2,Points,Settled number,Settled Q1,Settled Q2\r\nscans/a.png,1,0000001?,"Dupont, ""Jean""",A?C,,1.5,,B,-\r\n'
text_seed answers_file 'Escaneo,P\xc3\xa1gina,N\xc3\xbamero,Nombre,P1,Puntos,N\xc3\xbamero corregido,Corregido P1\n"a\nb.png",2,,,E,0,12,\n'
for file in tests/students/marks/files/*.htm; do
  { printf '\x03\x01-1e999\x02\x00\x05\x0015,5'; printf '\0'; cat "$file"; } >"$seeds/marks_file/scripted-$(basename "$file")"
done
text_seed batch_options '--key\0A,C,BD,,E\0Chimie.ini'
text_seed batch_options '--language\0ES\0--key=AB\0p.ini'
text_seed batch_options '--help'
seed text examples/* tests/students/marks/files/fr-identite.htm
seed saved_active_sheet tests/platform/workbook/*.xls tests/students/tools/*.xls
seed workbook tests/platform/workbook/*.xls tests/students/tools/*.xls tests/students/tools/class_lists/*.{xlsx,ods,csv}
seed class_list_readers tests/students/tools/class_lists/*.{xlsx,ods,csv} tests/platform/workbook/sheets/{values,no_sheet,truncated,repeated_beyond_names}.*
# Answers of a reader in a child process (platform/workbook/SheetAnswer.h): a class list and a failure.
mkdir -p "$seeds/sheet_answer"
python3 - "$seeds/sheet_answer" <<'PYTHON'
import struct, sys
def text(t): return struct.pack('<I', len(t)) + t
def cells(rows):
    items = sorted(((r, c), t) for r, row in enumerate(rows) for c, t in enumerate(row) if t)
    return b'CEL1' + struct.pack('<II', 1, len(items)) + b''.join(struct.pack('<II', r, c) + text(t) for (r, c), t in items)
open(sys.argv[1] + '/class', 'wb').write(cells([[b'NOM', b'PRENOM', b'NUMERO'], [b'Dupont', b'Jean', b'20240001'], [b'', b'Zo\xe9', b'7']]))
open(sys.argv[1] + '/failure', 'wb').write(b'CEL1' + struct.pack('<I', 0) + text(b'The file "x.xls" is not an Excel workbook.'))
PYTHON

for target_dir in "$seeds"/*/; do
  target=$(basename "$target_dir")
  corpus=tests/fuzz/corpus/$target
  mkdir -p "$corpus"
  "$build_dir/tests/fuzz/fuzz_$target" -merge=1 "$corpus" "$target_dir" 2>&1 | tail -n 1
done
