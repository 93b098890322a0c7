#!/usr/bin/python3
"""Writes the sheet readers' fixtures: cell values of every kind as openpyxl and odfpy write them,
texts holding Office Open XML's _xHHHH_ escapes as Excel writes them, and hostile or broken archives built with Python's zipfile (a sheet inflating past 100 MB, a sheet
of a million empty cells, cells repeated by the billion, a truncated workbook, a zip holding no workbook, a workbook without
sheets). Run from this folder: /usr/bin/python3 make_sheets.py (needs python3-openpyxl and
python3-odf)."""

import datetime
import zipfile

import openpyxl
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import CoveredTableCell, Table, TableRow, TableCell
from odf.text import P

# Row 1 of the sheet: a decimal number, a boolean, a date and time, a time, a text, a whole number.
DATE_TIME = datetime.datetime(2024, 9, 2, 8, 30, 15)


def write_xlsx(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append([1.25, True, DATE_TIME, datetime.time(13, 45, 0), "Señor", 7])
    sheet.merge_cells("A3:B3")
    sheet["A3"] = "fusion"
    book.save(path)


def write_escapes_xlsx(path):
    """openpyxl writes a text as it is given, decoding and adding no _xHHHH_ escape, so each text
    here is the escaped form that Excel writes for the text the reader must show: a control
    character, the carriage return of a line break, an underscore that starts an escape's look, a
    letter escaped in lower-case hexadecimal, a character past U+FFFF as a surrogate pair, and
    underscores that start no escape."""
    book = openpyxl.Workbook()
    sheet = book.active
    for text in ["Je_x0010_an", "Ligne 1_x000D_\nLigne 2", "_x005F_x000D_", "_x00e9_t_x00E9_", "_xD83D__xDE00_",
                 "_x0041 and x0041_"]:
        sheet.append([text])
    book.save(path)


def write_ods(path):
    document = OpenDocumentSpreadsheet()
    table = Table(name="Feuille")
    row = TableRow()
    row.addElement(TableCell(valuetype="float", value="1.25"))
    row.addElement(TableCell(valuetype="boolean", booleanvalue="true"))
    row.addElement(TableCell(valuetype="date", datevalue=DATE_TIME.isoformat()))
    row.addElement(TableCell(valuetype="time", timevalue="PT13H45M00S"))
    text = TableCell(valuetype="string")
    text.addElement(P(text="Señor"))
    row.addElement(text)
    row.addElement(TableCell(valuetype="float", value="7"))
    table.addElement(row)
    table.addElement(TableRow(numberrowsrepeated="1"))
    merged = TableRow()
    first = TableCell(valuetype="string", numbercolumnsspanned="2")
    first.addElement(P(text="fusion"))
    merged.addElement(first)
    merged.addElement(CoveredTableCell())
    table.addElement(merged)
    document.spreadsheet.addElement(table)
    document.save(path)


XLSX_PARTS = {
    "[Content_Types].xml": '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>',
    "xl/workbook.xml": '<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                       'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                       '<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels": '<?xml version="1.0"?><Relationships '
                                  'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                                  '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                                  'relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
}
SHEET_START = '<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
SHEET_END = '</sheetData></worksheet>'


def write_archive(path, parts, sheet_chunks=None):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, text in parts.items():
            archive.writestr(name, text)
        if sheet_chunks is not None:
            with archive.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as sheet:
                for chunk in sheet_chunks:
                    sheet.write(chunk.encode())


def bomb_chunks():
    # One cell, then 120 MB of white space between elements, which XML allows.
    yield SHEET_START + '<row r="1"><c r="A1" t="inlineStr"><is><t>NOM</t></is></c></row>'
    for _ in range(120):
        yield " " * (1 << 20)
    yield SHEET_END


def empty_cell_chunks():
    yield SHEET_START
    for row in range(1, 1001):
        yield '<row r="%d">' % row + '<c s="0"/>' * 1000 + "</row>"
    yield SHEET_END


ODS_START = ('<?xml version="1.0"?><office:document-content '
             'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
             'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
             'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>'
             '<table:table table:name="S"><table:table-row><table:table-cell office:value-type="string">'
             '<text:p>NOM</text:p></table:table-cell></table:table-row>')
ODS_END = '</table:table></office:spreadsheet></office:body></office:document-content>'
FILLED_CELL = '<table:table-cell office:value-type="string"><text:p>x</text:p></table:table-cell>'


def write_ods_archive(path, rows):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        archive.writestr("content.xml", ODS_START + rows + ODS_END)


def main():
    write_xlsx("values.xlsx")
    write_escapes_xlsx("escapes.xlsx")
    write_ods("values.ods")
    write_archive("bomb.xlsx", XLSX_PARTS, bomb_chunks())
    write_archive("million_empty_cells.xlsx", XLSX_PARTS, empty_cell_chunks())
    no_sheets = dict(XLSX_PARTS)
    no_sheets["xl/workbook.xml"] = no_sheets["xl/workbook.xml"].replace(
        '<sheet name="S" sheetId="1" r:id="rId1"/>', "")
    write_archive("no_sheet.xlsx", no_sheets, [SHEET_START + SHEET_END])
    write_archive("not_a_workbook.zip", {"readme.txt": "A zip archive, but no workbook."})
    # Filled cells repeated past the last row a cell name reaches, and two million filled rows.
    write_ods_archive("repeated_beyond_names.ods", '<table:table-row table:number-rows-repeated="10000000"/>'
                      '<table:table-row table:number-rows-repeated="4000000000">' + FILLED_CELL + "</table:table-row>")
    write_ods_archive("two_million_filled_rows.ods",
                      '<table:table-row table:number-rows-repeated="2000000">' + FILLED_CELL + "</table:table-row>")
    with open("values.xlsx", "rb") as whole, open("truncated.xlsx", "wb") as half:
        data = whole.read()
        half.write(data[: len(data) // 2])


main()
