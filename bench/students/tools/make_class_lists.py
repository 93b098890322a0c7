#!/usr/bin/python3
"""Writes the benchmark's class lists of 2,000 students, one of each kind Tarvel reads, with the
writers teachers' files come from: xlwt (.xls), openpyxl (.xlsx), odfpy (.ods) and Python's csv
module (.csv, ";" and UTF-8 as French office suites export). Run from this folder:
/usr/bin/python3 make_class_lists.py (needs python3-xlwt, python3-openpyxl and python3-odf)."""

import csv
import random

import openpyxl
import xlwt
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableRow, TableCell
from odf.text import P

HEADERS = ["NUMERO", "NOM", "PRENOM", "Classe"]
chance = random.Random(2000)
FIRST_NAMES = ["Hélène", "Zoë", "Jean-François", "Lucía", "Noé", "Ambre", "Mathis", "Inès"]
STUDENTS = [[20250000 + i, "NOM%05d" % chance.randrange(100000), chance.choice(FIRST_NAMES), "2nde %d" % (i % 12)]
            for i in range(2000)]

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Classe")
for row, values in enumerate([HEADERS] + STUDENTS):
    for column, value in enumerate(values):
        sheet.write(row, column, value)
book.save("class_2000.xls")

book = openpyxl.Workbook()
for values in [HEADERS] + STUDENTS:
    book.active.append(values)
book.save("class_2000.xlsx")

document = OpenDocumentSpreadsheet()
table = Table(name="Classe")
for values in [HEADERS] + STUDENTS:
    row = TableRow()
    for value in values:
        cell = TableCell(valuetype="float", value=str(value)) if isinstance(value, int) else TableCell(valuetype="string")
        cell.addElement(P(text=str(value)))
        row.addElement(cell)
    table.addElement(row)
document.spreadsheet.addElement(table)
document.save("class_2000.ods")

with open("class_2000.csv", "w", encoding="utf-8", newline="") as out:
    csv.writer(out, delimiter=";", lineterminator="\r\n").writerows([HEADERS] + STUDENTS)
