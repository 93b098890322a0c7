#!/usr/bin/env python3
# Writes classe-1re-s2.htm, a marks file of a whole class of 30 students with identity columns in
# French, the way the correcting program lays out its table: some students absent, some doubts, a
# first name ending with a space (a student identified by hand) and scan links that are long paths.
import random

STUDENTS = [
    ("BERNARD", "Léa"), ("DUBOIS", "Hugo"), ("THOMAS", "Chloé"), ("ROBERT", "Lucas"), ("RICHARD", "Emma"),
    ("PETIT", "Nathan"), ("DURAND", "Manon"), ("LEROY", "Théo"), ("MOREAU", "Camille"), ("SIMON", "Louis"),
    ("LAURENT", "Inès"), ("LEFEBVRE", "Gabriel"), ("MICHEL", "Jade"), ("GARCIA", "Raphaël"), ("DAVID", "Louise"),
    ("BERTRAND", "Arthur"), ("ROUX", "Zoé"), ("VINCENT", "Jules"), ("FOURNIER", "Maëlle"), ("MOREL", "Adam"),
    ("GIRARD", "Lina"), ("ANDRÉ", "Noah"), ("LEFÈVRE", "Rose"), ("MERCIER", "Paul "), ("DUPONT", "Alice"),
    ("LAMBERT", "Enzo"), ("BONNET", "Anaïs"), ("FRANÇOIS", "Tom"), ("MARTINEZ", "Sarah"), ("", "Noémie"),
]
FOLDER = "D:\\Enseignement\\Lycee Jules Ferry\\Annee 2024-2025\\1re S2\\Controle 3 - Optique geometrique\\Copies scannees"

def cell(text):
    return '<th><align="CENTER">%s</th>' % text

def main():
    chance = random.Random(1312)
    rows = []
    scan_order = list(range(1, len(STUDENTS) + 1))
    chance.shuffle(scan_order)
    for index, (name, first_name) in enumerate(STUDENTS):
        number = "2024%04d" % (137 + index * 7)
        absent = index in (4, 17, 26)
        points = 0 if absent else chance.randint(9, 39)
        mark = points / 40 * 20
        verdict, colour = ("DEFAILLANT", "#FF00FF") if absent else (("ADMIS", "#3399FF") if mark >= 10 else ("REFUSE", "#FF0000"))
        doubt = "oui" if index in (2, 9, 21) else "non"
        row = '<tr width="150" height="25">' + cell(number) + cell(name) + cell(first_name)
        row += cell("%d/40" % points) + cell("%.2f" % mark)
        row += '<th><align="CENTER"><font color="%s">%s</font></th>' % (colour, verdict)
        row += '<th><align="CENTER"><i>%s</i></th>' % doubt
        if absent:
            row += cell("-")
        else:
            link = "%s\\scan_%03d.jpg" % (FOLDER, scan_order[index])
            row += '<th><align="CENTER"><a href="%s">scan_%03d.jpg</a></th>' % (link, scan_order[index])
        rows.append(row + "</tr>\r\n")
    head = '<tr width="150" height="25">' + "".join(
        cell(word) for word in ("Numéro", "Nom", "Prenom", "Note brute", "Note sur 20", "Verdict", "Doute", "Copie")) + "</tr>\r\n"
    text = ('<html><body><h1>Contrôle n°3 : optique géométrique</h1>\r\n<table border="1">\r\n'
            + head + "".join(rows) + "</table></body></html>\r\n")
    with open("classe-1re-s2.htm", "wb") as out:
        out.write(text.encode("cp1252"))

main()
