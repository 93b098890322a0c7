#!/usr/bin/python3
"""Writes the class lists whose header row is not the conversion's usual one: openpyxl writes a
school export with a title and a date above its French headers (the header row is the tenth, the
last one looked at), one with the headers of common English exports, and one whose headers come
only in the eleventh row; Python's csv module writes an English export as a school system gives it.

Run from this folder: /usr/bin/python3 make_header_rows.py (needs python3-openpyxl)."""

import csv

import openpyxl

CLASS = [[20240001, "Dupré", "Hélène"], [20240002, "Martin", "Zoë"]]


def write_xlsx(path, rows):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Classe"
    for row in rows:
        sheet.append(row)
    book.save(path)


def main():
    title = [["Lycée Victor-Hugo – liste de la classe"], ["3e B", "année 2024-2025"]] + [[]] * 7
    write_xlsx("title_above.xlsx", title + [["Numéro", "Nom", "Prénom"]] + CLASS)
    write_xlsx("surname_given.xlsx", [["Given name", "Surname", "Student ID"]]
               + [[first, name, number] for number, name, first in CLASS])
    write_xlsx("header_in_row_11.xlsx", [["Liste de la classe"]] + [[]] * 9 + [["Numéro", "Nom", "Prénom"]] + CLASS)
    with open("english_export.csv", "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\r\n")
        writer.writerow(["Student ID", "Last name", "First name"])
        writer.writerows(CLASS)


main()
