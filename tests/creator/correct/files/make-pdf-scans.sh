#!/usr/bin/env bash
# Makes the PDF fixtures of the correcting tool's tests, by hand, once: scans.pdf holds the two
# numbered copies of Essai.ini (numbers 1 and 2, nothing filled in) and its correction model for
# the key A,B,C,D,A,B,C,D,A,B, one sheet to an A4 page as a scanner's PDF has them; empty.pdf is
# a PDF without pages. Needs a built ordalon-batch and python3-pil.
# Usage: make-pdf-scans.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/Essai.ini" "$work/"
cp /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf "$work/times.ttf"
(cd "$work" && "$1/creator/batch/ordalon-batch" --language EN --key A,B,C,D,A,B,C,D,A,B Essai.ini)
# 724 pixels over 7.6 inches, centred on an A4 page.
/usr/bin/python3 - "$work" "$here/scans.pdf" <<'PYTHON'
import sys
from PIL import Image
work, target = sys.argv[1], sys.argv[2]
pages = []
for name in ("00000001.png", "00000002.png", "EssaiCorrectionModel.png"):
    sheet = Image.open(f"{work}/{name}").convert("L")
    page = Image.new("L", (788, 1114), 255)
    page.paste(sheet, ((788 - sheet.width) // 2, (1114 - sheet.height) // 2))
    pages.append(page)
pages[0].save(target, save_all=True, append_images=pages[1:], resolution=95.26)
PYTHON
printf '%%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%%%EOF\n' > "$here/empty.pdf"
