#!/usr/bin/python3
"""Writes the class-list fixtures of the conversion test with the programs teachers' files come
from: openpyxl writes an .xlsx, LibreOffice (headless, driven through UNO) saves it again as .xlsx
and .ods and exports the class's sheet as CSV, odfpy writes an .ods, and Python's csv module writes
the kind of export a school system gives. Every workbook has an inactive first sheet and the class
on the second, active one (LibreOffice's .ods aside: saved without a window, it names no active
table, and its first sheet is read); the class has accents, a letter Windows-1252 lacks, a number,
a date, an empty cell, a quoted line break and its headers in an order other than the conversion's
default.

Run from this folder: /usr/bin/python3 make_class_lists.py (needs python3-openpyxl, python3-odf and
libreoffice-calc-nogui)."""

import csv
import datetime
import os
import shutil
import subprocess
import tempfile

import openpyxl
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableRow, TableCell
from odf.text import P
from odf import config

HEADERS = ["PRENOM", "NUMERO", "Naissance", "NOM", "Remarque"]
CLASS = [
    ["Hélène", 20240001, datetime.date(2008, 3, 14), "Dupré", "déléguée"],
    ["Zoë", 20240002, datetime.date(2008, 11, 2), "Łukasiewicz", None],
    ["Jean-François", 20240003, datetime.date(2009, 1, 30), "N'Diaye", 'dit "Jeff"\nredoublant'],
]
OTHER_SHEET = [["NOM", "PRENOM", "NUMERO"], ["Ancien", "Élève", 1]]


def write_openpyxl(path):
    book = openpyxl.Workbook()
    other = book.active
    other.title = "Archive"
    for row in OTHER_SHEET:
        other.append(row)
    sheet = book.create_sheet("Classe")
    sheet.append(HEADERS)
    for row in CLASS:
        sheet.append(row)
    for row in range(2, 2 + len(CLASS)):
        sheet.cell(row=row, column=3).number_format = "DD/MM/YYYY"
    book.active = 1
    for each in book.worksheets:
        each.sheet_view.tabSelected = each is sheet
    book.save(path)


def odf_cell(value):
    if value is None:
        return TableCell()
    if isinstance(value, datetime.date):
        cell = TableCell(valuetype="date", datevalue=value.isoformat())
        cell.addElement(P(text=value.strftime("%d/%m/%Y")))
        return cell
    if isinstance(value, int):
        cell = TableCell(valuetype="float", value=str(value))
    else:
        cell = TableCell(valuetype="string")
    for line in str(value).split("\n"):
        cell.addElement(P(text=line))
    return cell


def write_odfpy(path):
    document = OpenDocumentSpreadsheet()
    for name, rows in (("Archive", OTHER_SHEET), ("Classe", [HEADERS] + CLASS)):
        table = Table(name=name)
        for values in rows:
            row = TableRow()
            for value in values:
                row.addElement(odf_cell(value))
            table.addElement(row)
        document.spreadsheet.addElement(table)
    settings = config.ConfigItemSet(name="ooo:view-settings")
    views = config.ConfigItemMapIndexed(name="Views")
    view = config.ConfigItemMapEntry()
    item = config.ConfigItem(name="ActiveTable", type="string")
    item.addText("Classe")
    view.addElement(item)
    views.addElement(view)
    settings.addElement(views)
    document.settings.addElement(settings)
    document.save(path)


def write_school_export(path):
    # What a school system exports: UTF-8 with a byte-order mark, commas, every field quoted.
    with open(path, "w", encoding="utf-8-sig", newline="") as out:
        writer = csv.writer(out, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
        writer.writerow(["Numéro élève", "NOM", "PRENOM", "NUMERO", "Naissance", "Remarque"])
        for first, number, born, name, remark in CLASS:
            writer.writerow([str(number)[-3:], name, first, number, born.strftime("%d/%m/%Y"), remark or ""])


def save_with_libreoffice(source):
    """Opens the openpyxl workbook in LibreOffice, makes the class its active sheet as a teacher's
    click on the tab would (a headless conversion keeps no view), and saves it in each format."""
    import time
    import uno
    from com.sun.star.beans import PropertyValue

    def properties(**values):
        result = []
        for name, value in values.items():
            prop = PropertyValue()
            prop.Name, prop.Value = name, value
            result.append(prop)
        return tuple(result)

    profile = tempfile.mkdtemp()
    # The office opens a copy, so that a lock it leaves behind stays out of this folder.
    copy = os.path.join(profile, os.path.basename(source))
    shutil.copy(source, copy)
    office = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore",
                               "-env:UserInstallation=file://" + profile,
                               "--accept=pipe,name=class_lists;urp;"], stdout=subprocess.DEVNULL,
                              start_new_session=True)
    try:
        resolver = uno.getComponentContext().ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", uno.getComponentContext())
        for _ in range(100):
            try:
                context = resolver.resolve("uno:pipe,name=class_lists;urp;StarOffice.ComponentContext")
                break
            except Exception:
                time.sleep(0.2)
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        # A freshly started office may refuse the first load while it finishes setting up.
        document = None
        for _ in range(50):
            document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(copy), "_blank", 0,
                                                    properties(Hidden=True))
            if document:
                break
            time.sleep(0.2)
        document.getCurrentController().setActiveSheet(document.Sheets.getByName("Classe"))
        # A hidden document keeps no view in OpenDocument settings, so the .ods names no active
        # table and its first sheet is the one read; the .xlsx keeps the active tab.
        saves = (("libreoffice.ods", "calc8", None),
                 ("libreoffice.xlsx", "Calc MS Excel 2007 XML", None),
                 # CSV options: separator, text quote, character set (76 UTF-8, 1252 Windows-1252),
                 # first line, cell formats, language, then quoting and formulas as the defaults
                 # have them, and the sheet to write (the class's, 2).
                 ("libreoffice_semicolon_utf8.csv", "Text - txt - csv (StarCalc)",
                  "59,34,76,1,,0,false,true,false,false,false,2"),
                 ("libreoffice_comma_cp1252.csv", "Text - txt - csv (StarCalc)",
                  "44,34,1252,1,,0,false,true,false,false,false,2"))
        for name, filter_name, options in saves:
            values = {"FilterName": filter_name}
            if options:
                values["FilterOptions"] = options
            document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(name)), properties(**values))
            if options:
                # A CSV of one chosen sheet is written under a name that ends with the sheet's.
                stem = os.path.splitext(name)[0]
                os.replace(stem + "-Classe.csv", name)
        document.close(True)
        desktop.terminate()
    finally:
        try:
            office.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(office.pid, 9)
        shutil.rmtree(profile, ignore_errors=True)


def main():
    write_openpyxl("openpyxl.xlsx")
    write_odfpy("odfpy.ods")
    write_school_export("school_export_bom.csv")
    save_with_libreoffice("openpyxl.xlsx")


main()
