#!/usr/bin/python3
# Writes the workbooks that the FreeXL provider's tests read. Run with Debian's python3-xlwt:
#   /usr/bin/python3 make_workbooks.py
# xlwt writes the same bytes for the same input, so running it again changes nothing.
import xlwt


def cells():
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Classe")
    row = ["Numéro", 12345, 2.5, 2147483648.0, None, "  texte  ", "€ Ω", -0.125, 1 / 3, 1e20]
    for column, value in enumerate(row):
        if value is not None:
            sheet.write(0, column, value)
    book.save("cells.xls")


def two_sheets(active):
    book = xlwt.Workbook(encoding="utf-8")
    book.add_sheet("Premier").write(0, 0, "premier")
    book.add_sheet("Second").write(0, 0, "second")
    book.set_active_sheet(active)
    return book


def without_window_record(source, target):
    # The workbook's window record (type 0x3D, 18 bytes) renamed to a type no reader knows, so the
    # file no longer says which sheet was active.
    data = bytearray(open(source, "rb").read())
    at = data.index(b"\x3d\x00\x12\x00")
    data[at:at + 2] = b"\xff\x00"
    open(target, "wb").write(bytes(data))


def truncated(source, target, size):
    open(target, "wb").write(open(source, "rb").read()[:size])


cells()
two_sheets(1).save("second_sheet_active.xls")
without_window_record("second_sheet_active.xls", "no_window_record.xls")
truncated("second_sheet_active.xls", "corrupt.xls", 2048)
open("not_a_workbook.xls", "w").write("Nom;Prénom;Numéro\r\nDUPONT;Jean;1\r\n")
