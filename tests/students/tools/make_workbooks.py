#!/usr/bin/python3
# Writes the class-list workbooks that the conversion tests read. Run with Debian's python3-xlwt:
#   /usr/bin/python3 make_workbooks.py
# Each workbook has one sheet: the header words in row 1 and one student per row below.
import xlwt


def workbook(name, header, rows):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Classe")
    for column, word in enumerate(header):
        if word is not None:
            sheet.write(0, column, word)
    for row, cells in enumerate(rows, start=1):
        for column, value in enumerate(cells):
            if value is not None:
                sheet.write(row, column, value)
    book.save(name)


french_rows = [
    ["Dupont", "Jean", 20240001],
    ["MARTIN", "Élodie", 20240002],
    ["Durand", "Luc", 20240003],
    [],
    ["Après", "la fin", 20240005],
]
workbook("french.xls", ["Nom", "prenom", "NUMERO"], french_rows)
workbook("french_accent.xls", ["Nom", "Prénom", "NUMERO"], [["DUPONT", "Jean", 1]])
workbook("english_first.xls", ["First Name", "Name", "Number"], [["John", "SMITH", 7]])
workbook("english_number_first.xls", ["Number", "Name", "First Name"], [[8, "BROWN", "Ann"]])
workbook("name_blank.xls", ["NAME ", "Number", "First Name"], [["WHITE", 9, "Kim"]])
workbook("spanish.xls", ["Apellido", "Nombre", "Numero"], [["GARCÍA", "Lucía", 11]])
workbook("no_header.xls", [], [["Jean", "DUPONT", 12]])
workbook("wide_header.xls", ["word %d" % n for n in range(1, 27)] + ["NOM"], [["Jean", "DUPONT", 13]])
workbook("second.xls", ["Nom", "prenom", "NUMERO"],
         [["SECOND", "row %d" % row, 30 + row] for row in range(2, 8)])
workbook("gaps_and_breaks.xls", ["Nom", "prenom", "NUMERO"], [
    ["PETIT", "Paul", 21],
    ["ROUX", None, 22],
    ["VAN\tDAM", "Jean\nClaude", 23],
])
workbook("accented_names.xls", ["Nom", "Prénom", "Numéro"], [
    ["Nguyễn", "Anh", 1],
    ["Wałęsa", "Łukasz", 2],
    ["Dvořák", "Antonín", 3],
    ["Popescu", "Ştefan", 4],
    ["Đorđević", "Đorđe", 5],
])
