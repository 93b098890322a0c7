#!/usr/bin/python3
"""Draws the programs' pictures (icons, button pictures, flags, glyphs) into creator/res/pictures and
students/res/pictures. The pictures are committed; run this again only to change them.
Needs Debian's python3-pil and fonts-liberation."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
CREATOR = ROOT / "creator" / "res" / "pictures"
STUDENTS = ROOT / "students" / "res" / "pictures"
BOLD_FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"

GREY = (192, 192, 192)
RED = (204, 0, 0)
GREEN = (0, 150, 40)
DARK_GREEN = (0, 70, 20)


def save_bmp(image, path):
    image.convert("RGB").save(path, format="BMP")


def draw_cross(draw, box, width, colour):
    left, top, right, bottom = box
    draw.line((left, top, right, bottom), fill=colour, width=width)
    draw.line((left, bottom, right, top), fill=colour, width=width)


def tick_points(left, top, size):
    return [(left, top + size * 0.55), (left + size * 0.38, top + size * 0.9), (left + size, top + size * 0.1)]


def draw_tick(draw, left, top, size, width, colour, outline=None):
    points = tick_points(left, top, size)
    if outline:
        draw.line(points, fill=outline, width=width + 2, joint="curve")
    draw.line(points, fill=colour, width=width, joint="curve")


def button_picture(size, word, mark):
    """A button face picture: the mark at the left, the French word beside it."""
    image = Image.new("RGB", size, (205, 235, 235))
    draw = ImageDraw.Draw(image)
    height = size[1]
    mark(draw, height)
    font = ImageFont.truetype(BOLD_FONT, 13)
    text_left = height + 2
    text_width = draw.textlength(word, font=font)
    x = text_left + (size[0] - text_left - text_width) / 2
    draw.text((x, height / 2), word, fill=(0, 0, 0), font=font, anchor="lm")
    return image


def quit_picture():
    return button_picture((72, 28), "Quitter", lambda d, h: draw_cross(d, (5, 5, h - 6, h - 6), 4, RED))


def save_picture():
    return button_picture((108, 28), "Sauvegarder", lambda d, h: draw_tick(d, 4, 4, h - 9, 4, GREEN, DARK_GREEN))


def french_flag():
    image = Image.new("RGB", (45, 22))
    draw = ImageDraw.Draw(image)
    for index, colour in enumerate([(0, 85, 164), (255, 255, 255), (239, 65, 53)]):
        draw.rectangle((index * 15, 0, index * 15 + 14, 21), fill=colour)
    return image


def spanish_flag():
    image = Image.new("RGB", (45, 22), (170, 21, 27))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 6, 44, 15), fill=(241, 191, 0))
    draw.rectangle((11, 8, 15, 13), fill=(170, 21, 27))
    return image


def british_flag():
    # Drawn four times larger and reduced, so the thin diagonals stay even.
    scale = 4
    width, height = 45 * scale, 22 * scale
    image = Image.new("RGB", (width, height), (1, 33, 105))
    draw = ImageDraw.Draw(image)
    white, red = (255, 255, 255), (200, 16, 46)
    draw.line((0, 0, width, height), fill=white, width=5 * scale)
    draw.line((0, height, width, 0), fill=white, width=5 * scale)
    draw.line((0, 0, width, height), fill=red, width=2 * scale)
    draw.line((0, height, width, 0), fill=red, width=2 * scale)
    draw.rectangle((width / 2 - 4 * scale, 0, width / 2 + 4 * scale, height), fill=white)
    draw.rectangle((0, height / 2 - 4 * scale, width, height / 2 + 4 * scale), fill=white)
    draw.rectangle((width / 2 - 2 * scale, 0, width / 2 + 2 * scale, height), fill=red)
    draw.rectangle((0, height / 2 - 2 * scale, width, height / 2 + 2 * scale), fill=red)
    return image.resize((45, 22), Image.LANCZOS)


def answer_sheet(size, rows, filled):
    """A small answer sheet: a white page with rows of boxes, some filled, and a corner mark."""
    image = Image.new("RGB", (size, size), (205, 235, 235))
    draw = ImageDraw.Draw(image)
    margin = max(1, size // 16)
    draw.rectangle((margin * 2, margin, size - margin * 2 - 1, size - margin - 1), fill=(255, 255, 255), outline=(0, 0, 0))
    mark = max(2, size // 10)
    draw.rectangle((margin * 3, margin * 2, margin * 3 + mark, margin * 2 + mark), fill=(0, 0, 0))
    box = max(2, size // 9)
    pitch = box + max(1, size // 20)
    top = margin * 2 + mark + pitch // 2
    for row in range(rows):
        for column in range(3):
            left = size // 2 - pitch * 3 // 2 + column * pitch
            y = top + row * pitch
            draw.rectangle((left, y, left + box - 1, y + box - 1), outline=(0, 0, 0),
                           fill=(0, 0, 0) if (row, column) in filled else None)
    return image


def ordalon_logo():
    image = answer_sheet(64, 4, {(0, 1), (1, 0), (2, 2), (3, 1)})
    draw = ImageDraw.Draw(image)
    draw_tick(draw, 36, 36, 24, 5, GREEN, DARK_GREEN)
    return image


def ordalon_icon(size):
    return answer_sheet(size, 3 if size >= 32 else 2, {(0, 1), (1, 2), (2, 0)}).quantize(16)


def tarvel_icon(size):
    image = Image.new("RGB", (size, size), (212, 208, 200))
    draw = ImageDraw.Draw(image)
    margin = max(1, size // 16)
    draw.rectangle((margin, margin, size - margin - 1, size - margin - 1), fill=(255, 255, 255), outline=(0, 0, 0))
    line = max(2, size // 6)
    for index in range(1, 5):
        y = margin + index * line
        if y + 1 < size - margin - 1:
            draw.line((margin * 3, y, size - margin * 3, y), fill=(0, 0, 128), width=max(1, size // 16))
    return image.quantize(16)


def cross_glyph():
    image = Image.new("RGB", (16, 16), GREY)
    draw_cross(ImageDraw.Draw(image), (3, 3, 12, 12), 3, RED)
    return image.quantize(256)


def tick_glyph():
    image = Image.new("RGB", (16, 16), GREY)
    draw_tick(ImageDraw.Draw(image), 2, 2, 12, 2, (0, 190, 50), DARK_GREEN)
    return image.quantize(256)


def main():
    CREATOR.mkdir(parents=True, exist_ok=True)
    STUDENTS.mkdir(parents=True, exist_ok=True)
    ordalon_icon(32).save(CREATOR / "icon128-32.png")
    ordalon_icon(16).save(CREATOR / "icon128-16.png")
    save_bmp(ordalon_logo(), CREATOR / "bitmap129.bmp")
    save_bmp(quit_picture(), CREATOR / "bitmap130.bmp")
    save_bmp(save_picture(), CREATOR / "bitmap131.bmp")
    save_bmp(french_flag(), CREATOR / "bitmap137.bmp")
    save_bmp(spanish_flag(), CREATOR / "bitmap138.bmp")
    save_bmp(british_flag(), CREATOR / "bitmap139.bmp")
    tarvel_icon(32).save(STUDENTS / "icon128-32.png")
    tarvel_icon(16).save(STUDENTS / "icon128-16.png")
    cross_glyph().save(STUDENTS / "bitmap133.bmp", format="BMP")
    tick_glyph().save(STUDENTS / "bitmap134.bmp", format="BMP")


if __name__ == "__main__":
    main()
