#!/usr/bin/python3
"""Checks the marks workbook against the final report written beside it, reading the workbook with
openpyxl and the chart's part with zipfile: the same rows in the same order, each mark a number equal
to the report's, the same statistics, and a chart sheet whose chart spans the 21 whole marks.
Usage: read_marks_workbook.py WORKBOOK REPORT; prints what differs and exits 1, else exits 0."""

import html
import math
import re
import sys
import zipfile

import openpyxl

workbook_path, report_path = sys.argv[1], sys.argv[2]
report = open(report_path, encoding="cp1252").read()
problems = []


def cells(row_html):
    return [html.unescape(re.sub(r"<[^>]*>", "", cell)) for cell in re.findall(r"<th>(.*?)</th>", row_html)]


table, statistics = report.split("</table>")
report_rows = [cells(row) for row in re.findall(r"<tr[^>]*>(.*?)</tr>", table)]
# The statistics' numbers in the report's order, the "20" of "/ 20" left out.
report_numbers = [float(n) for n in re.findall(r"\d+(?:\.\d+)?", statistics)]
del report_numbers[1]

book = openpyxl.load_workbook(workbook_path)
sheet = book.worksheets[0]
rows = [list(row) for row in sheet.iter_rows(values_only=True)]
mark_column = report_rows[0].index(next(h for h in report_rows[0] if h.startswith(("Note sur", "Mark", "Nota"))))
for index, expected in enumerate(report_rows):
    got = rows[index][: len(expected)]
    for column, (want, have) in enumerate(zip(expected, got)):
        if index > 0 and column == mark_column:
            if not isinstance(have, (int, float)) or have != float(want):
                problems.append("row %d: mark %r is not the number %s" % (index, have, want))
        elif (have if have is not None else "") != want:
            problems.append("row %d column %d: %r, report %r" % (index, column, have, want))
after_table = rows[len(report_rows):]
statistic_values = [row[1] for row in after_table if row[0] is not None and isinstance(row[1], (int, float))][:7]
if statistic_values != report_numbers:
    problems.append("statistics %r, report %r" % (statistic_values, report_numbers))

if len(book.chartsheets) != 1:
    problems.append("%d chart sheets" % len(book.chartsheets))
with zipfile.ZipFile(workbook_path) as archive:
    chart = archive.read("xl/charts/chart1.xml").decode()
categories = re.search(r"<c:cat>.*?<c:f>(.*?)</c:f>", chart, re.S).group(1)
first, last = (int(n) for n in re.findall(r"\$(\d+)", categories))
marks = [sheet.cell(row=r, column=1).value for r in range(first, last + 1)]
if marks != list(range(21)):
    problems.append("chart categories %s hold %r" % (categories, marks))
counts = [sheet.cell(row=r, column=2).value for r in range(first, last + 1)]
# Absent students are left out of the distribution, as they are of the average.
ABSENT = ("DEFAILLANT", "NOT PRESENT", "NO PRESENTADO")
present_marks = [math.floor(float(row[mark_column]) + 0.5) for row in report_rows[1:]
                 if row[mark_column + 1] not in ABSENT and re.fullmatch(r"\s*-?\d+(\.\d+)?\s*", row[mark_column])]
if counts != [sum(1 for mark in present_marks if min(max(mark, 0), 20) == whole) for whole in range(21)]:
    problems.append("the chart counts %r, the report's present students have %r" % (counts, present_marks))

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
