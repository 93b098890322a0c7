#!/usr/bin/python3
"""Prints what a reader we did not write, openpyxl, finds in a workbook: each sheet's name and rows
(cells separated by tabs, numbers marked with '#' and shown to six significant digits), each
highlighted cell, each chart sheet, and the ranges of each chart's categories and values.
Usage: dump_workbook.py WORKBOOK"""

import re
import sys
import zipfile

import openpyxl


def shown(value):
    if value is None:
        return ""
    if isinstance(value, (int, float)):
        return "#%.6g" % value
    return str(value)


path = sys.argv[1]
book = openpyxl.load_workbook(path)
for sheet in book.worksheets:
    print("sheet", sheet.title)
    for row in sheet.iter_rows():
        print("\t".join(shown(cell.value) for cell in row).rstrip("\t"))
    for row in sheet.iter_rows():
        for cell in row:
            if cell.fill is not None and cell.fill.fill_type == "solid":
                print("highlighted", cell.coordinate)
for chartsheet in book.chartsheets:
    print("chart sheet", chartsheet.title)
with zipfile.ZipFile(path) as archive:
    for name in sorted(n for n in archive.namelist() if n.startswith("xl/charts/chart")):
        chart = archive.read(name).decode()
        categories = re.search(r"<c:cat>.*?<c:f>(.*?)</c:f>", chart, re.S).group(1)
        values = re.search(r"<c:val>.*?<c:f>(.*?)</c:f>", chart, re.S).group(1)
        print("chart", categories, values)
