#!/usr/bin/env python3
# Writes the toolbar and About-box images of res/ from the pixel grids below,
# and the desktop icon (SVG and the hicolor PNGs) from the About-box wall.
import math
import struct
import zlib
from pathlib import Path

PALETTE = {
    '.': (0, 0, 0, 0),
    'k': (0, 0, 0, 255),
    'w': (255, 255, 255, 255),
    'g': (128, 128, 128, 255),
    'l': (192, 192, 192, 255),
    'y': (240, 200, 64, 255),
    'o': (176, 128, 32, 255),
    'b': (32, 64, 160, 255),
    'c': (96, 160, 224, 255),
    'r': (176, 48, 32, 255),
    'm': (224, 224, 208, 255),
}

ICONS = {
    'new': [
        "................",
        "..kkkkkkkk......",
        "..kwwwwwwkk.....",
        "..kwwwwwwkwk....",
        "..kwwwwwwkkkk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kkkkkkkkkkk...",
        "................",
    ],
    'open': [
        "................",
        "................",
        "..........kkk...",
        ".........k...k.k",
        "..............kk",
        ".kkk.........kkk",
        "kyyykkkkkkk.....",
        "kyyyyyyyyyk.....",
        "kyyyykkkkkkkkkk.",
        "kyyykoooooooook.",
        "kyykoooooooook..",
        "kykoooooooook...",
        "kkoooooooook....",
        "kkkkkkkkkkk.....",
        "................",
        "................",
    ],
    'save': [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbkllllkllkbk.",
        ".kbbkllllkllkbk.",
        ".kbbkllllkllkbk.",
        "..kbkkkkkkkkkbk.",
        "...kkkkkkkkkkkk.",
        "................",
        "................",
    ],
    'cut': [
        "................",
        "....k.....k.....",
        "....k.....k.....",
        "....k.....k.....",
        "....kk...kk.....",
        ".....k...k......",
        ".....kk.kk......",
        "......kkk.......",
        ".......k........",
        "......bkb.......",
        "...bbbb.bbbb....",
        "..b..b...b..b...",
        "..b..b...b..b...",
        "..b..b...b..b...",
        "...bb.....bb....",
        "................",
    ],
    'copy': [
        "kkkkkk..........",
        "kwwwwkk.........",
        "kwkkwkwk........",
        "kwwwwkkkk.......",
        "kwkkkkkkkkk.....",
        "kwwwwkwwwwkk....",
        "kwkkkkwkkwkwk...",
        "kwwwwkwwwwkkkk..",
        "kwkkkkwkkkkkwk..",
        "kwwwwkwwwwwwwk..",
        "kkkkkkwkkkkkwk..",
        "......wwwwwwwk..",
        "......kkkkkkwk..",
        "......kwwwwwwk..",
        "......kkkkkkkk..",
        "................",
    ],
    'paste': [
        "....kkkk........",
        ".kkkkyykkkk.....",
        "kooklllklook....",
        "kookkkkkkook....",
        "kooooooooook....",
        "kooookkkkkkkk...",
        "kooookwwwwwkwk..",
        "kooookwkkkwkkkk.",
        "kooookwwwwwwwwk.",
        "kooookwkkkkkkwk.",
        "kooookwwwwwwwwk.",
        "kooookwkkkkkkwk.",
        ".kkkkkwwwwwwwwk.",
        ".....kkkkkkkkkk.",
        "................",
        "................",
    ],
    'print': [
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwkkkkwk....",
        "....kwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".kllllllllllllk.",
        ".klllllllllyylk.",
        ".kkkkkkkkkkkkkk.",
        ".klllllllllllllk",
        ".kgggggggggggglk",
        ".kkkwwwwwwwwkkk.",
        "...kwkkkkkkwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................",
    ],
    'about': [
        "................",
        ".....kkkkkk.....",
        "....kccccccck...",
        "...kcwwccccwck..",
        "...kcwwkkkcwck..",
        "...kccck..kcck..",
        "....kk...kcck...",
        ".........kcck...",
        "........kcck....",
        "........kcck....",
        "........kkk.....",
        "................",
        "........kkk.....",
        "........kcck....",
        "........kkk.....",
        "................",
    ],
    'undo': [
        "................",
        "................",
        "....b...........",
        "...bb...........",
        "..bcbbbbbbb.....",
        ".bccccccccbb....",
        "..bcbbbbbbcbb...",
        "...bb.....bcb...",
        "....b......bcb..",
        "...........bcb..",
        "...........bcb..",
        "..........bcb...",
        ".........bcb....",
        "........bcb.....",
        "........bb......",
        "................",
    ],
    'redo': [
        "................",
        "................",
        "...........b....",
        "...........bb...",
        ".....bbbbbbbcb..",
        "....bbccccccccb.",
        "...bbcbbbbbbcb..",
        "...bcb.....bb...",
        "..bcb......b....",
        "..bcb...........",
        "..bcb...........",
        "...bcb..........",
        "....bcb.........",
        ".....bcb........",
        "......bb........",
        "................",
    ],
    'place': [
        "................",
        "..kk............",
        "..kk............",
        "kkkkkk..........",
        "kkkkkk..........",
        "..kk............",
        "..kk............",
        "................",
        "....kkkkkkkkkkk.",
        "....krrrrrrrrrk.",
        "....krrrrrrrrrk.",
        "....krrrrrrrrrk.",
        "....krrrrrrrrrk.",
        "....kkkkkkkkkkk.",
        "................",
        "................",
    ],
    'select': [
        "kk.kk.kk.kk.....",
        "k.........k.....",
        "................",
        "k.........k.....",
        "k.........k.....",
        "................",
        "k.....k...k.....",
        "k.....kk........",
        "......kwk.k.....",
        "k.....kwwk......",
        "kk.kk.kwwwk.....",
        "......kwwwwk....",
        "......kwwkkkk...",
        "......kk.kwk....",
        "......k...kwk...",
        "...........kk...",
    ],
    'wall': [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".krrrrrrrrrrrrk.",
        ".krrrrrrrrrrrrk.",
        ".krrkkkkkkkkkkk.",
        ".krrk...........",
        ".krrk.....kk....",
        ".krrk.....kk....",
        ".krrk...kkkkkk..",
        ".krrk...kkkkkk..",
        ".krrk.....kk....",
        ".krrk.....kk....",
        ".krrk...........",
        ".krrk...........",
        ".kkkk...........",
        "................",
    ],
    'measure': [
        "................",
        "................",
        ".k............k.",
        ".kk..........kk.",
        ".kkkkkkkkkkkkkk.",
        ".kk..........kk.",
        ".k............k.",
        "................",
        "kkkkkkkkkkkkkkkk",
        "kyykyykyykyykyyk",
        "kyykyykyykyykyyk",
        "kyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyk",
        "kkkkkkkkkkkkkkkk",
        "................",
        "................",
    ],
}


def wall(size=32):
    # The About-box picture: a little stretcher-bond wall with mortar joints.
    rows = []
    for y in range(size):
        course, line = divmod(y, 6)
        row = ''
        for x in range(size):
            if y < 2 or y >= size - 2 or x < 1 or x >= size - 1:
                row += '.'
            elif line == 5:
                row += 'm'
            else:
                shift = 5 if course % 2 else 0
                row += 'm' if (x + shift) % 10 == 0 else 'r'
        rows.append(row)
    return rows


def png(rows):
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\0' + b''.join(struct.pack('4B', *PALETTE[c]) for c in row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


# The 2x icons: the same designs drawn again on a 32 x 32 grid, for screens of
# two device pixels per logical pixel. Coordinates are in device pixels, a
# pixel (x, y) covering the square from (x, y) to (x + 1, y + 1); outlines keep
# the designs' weight of one logical pixel (two device pixels), while slopes,
# curves and small detail use the finer grid.
class Canvas:
    def __init__(self, size=32):
        self.size = size
        self.rows = [['.'] * size for _ in range(size)]

    def put(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.rows[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        # Fills the pixels from (x0, y0) up to, not including, (x1, y1).
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def polygon(self, points, c):
        # Fills every pixel whose centre lies inside (even-odd).
        for y in range(self.size):
            for x in range(self.size):
                if inside(points, x + 0.5, y + 0.5):
                    self.put(x, y, c)

    def stroke(self, points, c, width=2.0, closed=False):
        # Sets every pixel whose centre lies within width / 2 of the path.
        segments = list(zip(points, points[1:]))
        if closed:
            segments.append((points[-1], points[0]))
        half = width / 2
        for y in range(self.size):
            for x in range(self.size):
                if any(distance(a, b, x + 0.5, y + 0.5) <= half for a, b in segments):
                    self.put(x, y, c)

    def ring(self, cx, cy, rx, ry, c, width=2.0):
        self.stroke(ellipse(cx, cy, rx, ry, 0, 360), c, width, closed=True)

    def disc(self, cx, cy, r, c):
        for y in range(self.size):
            for x in range(self.size):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def mirrored(self):
        out = Canvas(self.size)
        out.rows = [row[::-1] for row in self.rows]
        return out

    def text(self):
        return [''.join(row) for row in self.rows]


def inside(points, px, py):
    result = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


def distance(a, b, px, py):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def ellipse(cx, cy, rx, ry, start, end, steps=48):
    # Points along an arc, angles in degrees counter-clockwise from the right
    # as seen on the screen (y grows downwards).
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
    return points


def page(canvas, x0, y0, x1, y1, fold, lines):
    # A sheet with its top right corner folded over, outlined on the path
    # through the middle of its two-pixel edge, ruled with one-pixel lines.
    outline = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    canvas.polygon(outline, 'w')
    for y, left, right in lines:
        canvas.rect(left, y, right, y + 1, 'k')
    canvas.stroke(outline, 'k', closed=True)
    canvas.stroke([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], 'k')


def icon_new():
    c = Canvas()
    page(c, 5, 3, 25, 29, 6, [])
    return c


def icon_open():
    c = Canvas()
    back = [(1, 13), (3, 11), (7, 11), (9, 13), (21, 13), (21, 27), (1, 27)]
    c.polygon(back, 'y')
    c.stroke(back, 'k', closed=True)
    front = [(9, 17), (29, 17), (22, 27), (1, 27)]
    c.polygon(front, 'o')
    c.stroke(front, 'k', closed=True)
    # The arrow over the folder, bending down towards it.
    c.stroke(ellipse(25, 9, 5, 4.5, 180, 40), 'k')
    c.polygon([(32, 5), (32, 12), (25, 12)], 'k')
    return c


def icon_save():
    c = Canvas()
    body = [(3, 3), (29, 3), (29, 27), (7, 27), (3, 23)]
    c.polygon(body, 'b')
    c.stroke(body, 'k', closed=True)
    # The label, ruled, and the shutter with its window.
    c.rect(8, 4, 24, 12, 'w')
    for y in (6, 9):
        c.rect(10, y, 22, y + 1, 'l')
    c.rect(6, 2, 8, 14, 'k')
    c.rect(24, 2, 26, 14, 'k')
    c.rect(8, 12, 24, 14, 'k')
    c.rect(8, 16, 26, 26, 'k')
    c.rect(10, 18, 24, 26, 'l')
    c.rect(18, 19, 21, 24, 'k')
    return c


def icon_cut():
    c = Canvas()
    # Two handles and the blades crossing at the screw.
    c.ring(8.5, 25, 4, 4.5, 'b', 1.8)
    c.ring(22.5, 25, 4, 4.5, 'b', 1.8)
    c.stroke([(15.5, 18), (10.5, 21)], 'b')
    c.stroke([(15.5, 18), (20.5, 21)], 'b')
    c.stroke([(9, 2), (9, 8), (15.5, 17.5)], 'k')
    c.stroke([(22, 2), (22, 8), (15.5, 17.5)], 'k')
    c.disc(15.5, 18, 1.6, 'k')
    return c


def icon_copy():
    c = Canvas()
    page(c, 1, 1, 17, 21, 6, [(y, 4, 10 if y < 7 else 14) for y in (5, 8, 11, 14, 17)])
    page(c, 11, 9, 27, 29, 6, [(y, 14, 20 if y < 15 else 24) for y in (13, 16, 19, 22, 25)])
    return c


def icon_paste():
    c = Canvas()
    board = [(2, 4), (22, 4), (22, 26), (2, 26)]
    c.polygon(board, 'o')
    c.stroke(board, 'k', closed=True)
    # The clip and its ring.
    c.rect(6, 3, 18, 8, 'k')
    c.rect(8, 4, 16, 6, 'l')
    c.rect(9, 0, 15, 3, 'k')
    c.rect(11, 1, 13, 3, 'y')
    page(c, 12, 11, 29, 27, 5, [(y, 15, 21 if y < 17 else 26) for y in (15, 18, 21, 24)])
    return c


def icon_print():
    c = Canvas()
    # The sheet going in, the printer, the sheet coming out.
    c.rect(8, 2, 24, 12, 'k')
    c.rect(10, 4, 22, 12, 'w')
    for y in (6, 8):
        c.rect(12, y, 20, y + 1, 'k')
    body = [(5, 11), (27, 11), (30, 14), (30, 22), (2, 22), (2, 14)]
    c.polygon(body, 'l')
    c.rect(3, 20, 30, 22, 'g')
    c.stroke(body, 'k', closed=True)
    c.rect(2, 16, 31, 18, 'k')
    c.rect(22, 13, 26, 15, 'y')
    c.rect(6, 22, 26, 30, 'k')
    c.rect(8, 22, 24, 28, 'w')
    for y in (24, 26):
        c.rect(10, y, 22, y + 1, 'k')
    return c


def icon_about():
    c = Canvas()
    # A question mark, dark edged, with a highlight.
    hook = ellipse(16, 10.5, 6.5, 6, 165, -60) + [(17.5, 18), (17.5, 21)]
    c.stroke(hook, 'k', 6.5)
    c.disc(17.5, 26.5, 3.4, 'k')
    c.stroke(hook, 'c', 3.2)
    c.disc(17.5, 26.5, 1.9, 'c')
    c.stroke(ellipse(16, 10.5, 6.5, 6, 150, 115, 6), 'w', 1.5)
    return c


def icon_undo():
    c = Canvas()
    # A hollow arrow from the lower right, round and back to the left.
    path = [(10, 11), (19, 11)] + ellipse(19, 19, 8, 8, 90, -115)
    c.stroke(path, 'b', 5.5)
    c.polygon([(1.5, 11), (10.5, 2.5), (10.5, 19.5)], 'b')
    c.stroke(path, 'c', 2)
    c.polygon([(5, 11), (9, 7), (9, 15)], 'c')
    return c


def icon_place():
    c = Canvas()
    # A plus over a brick laid flat.
    c.rect(4, 1, 8, 15, 'k')
    c.rect(-1, 6, 13, 10, 'k')
    brick = [(9, 17), (30, 17), (30, 27), (9, 27)]
    c.polygon(brick, 'r')
    c.stroke(brick, 'k', closed=True)
    return c


def icon_select():
    c = Canvas()
    # A dashed box and the pointer dragging it out.
    for x in range(0, 22, 6):
        c.rect(x, 0, x + 4, 2, 'k')
        c.rect(x, 20, x + 4, 22, 'k')
    for y in range(0, 22, 6):
        c.rect(0, y, 2, y + 4, 'k')
        c.rect(20, y, 22, y + 4, 'k')
    arrow = [(13, 13), (13, 30), (17, 26), (20, 32), (23, 31), (20, 25), (26, 25)]
    c.polygon(arrow, 'w')
    c.stroke(arrow, 'k', 1.5, closed=True)
    return c


def icon_wall():
    c = Canvas()
    # The corner of a wall seen from above and a plus where the next corner goes.
    wall = [(3, 3), (29, 3), (29, 9), (9, 9), (9, 29), (3, 29)]
    c.polygon(wall, 'r')
    c.stroke(wall, 'k', closed=True)
    c.rect(20, 12, 24, 24, 'k')
    c.rect(16, 16, 28, 20, 'k')
    return c


def icon_measure():
    c = Canvas()
    # A rule with its marks, and the dimension line it reads off above it.
    c.rect(0, 16, 32, 28, 'k')
    c.rect(2, 18, 30, 26, 'y')
    for x in range(6, 30, 6):
        c.rect(x, 18, x + 2, 22, 'k')
    c.rect(2, 4, 4, 14, 'k')
    c.rect(28, 4, 30, 14, 'k')
    c.rect(4, 8, 28, 10, 'k')
    c.polygon([(4, 9), (10, 5), (10, 13)], 'k')
    c.polygon([(28, 9), (22, 5), (22, 13)], 'k')
    return c


ICONS_2X = {
    'new': icon_new,
    'open': icon_open,
    'save': icon_save,
    'cut': icon_cut,
    'copy': icon_copy,
    'paste': icon_paste,
    'print': icon_print,
    'about': icon_about,
    'undo': icon_undo,
    'redo': lambda: icon_undo().mirrored(),
    'place': icon_place,
    'select': icon_select,
    'wall': icon_wall,
    'measure': icon_measure,
}


def wall2x(size=64):
    # The About-box wall at twice the size: the same bricks and courses, the
    # mortar joints one device pixel wide.
    rows = []
    for y in range(size):
        course, line = divmod(y, 12)
        row = ''
        for x in range(size):
            if y < 4 or y >= size - 4 or x < 2 or x >= size - 2:
                row += '.'
            elif line == 11:
                row += 'm'
            else:
                shift = 10 if course % 2 else 0
                row += 'm' if (x + shift) % 20 == 0 else 'r'
        rows.append(row)
    return rows


# The program's icon for desktops: the About-box wall as rectangles on a
# 32-unit grid, written as the scalable SVG and drawn from the same
# rectangles at each size of the hicolor theme.
HICOLOR_SIZES = (16, 32, 48, 64, 128, 256)


def wall_rects():
    # (x0, y0, x1, y1, colour): the mortar behind, then the bricks of each
    # course, exactly the cells wall() fills.
    rects = [(1, 2, 31, 30, 'm')]
    for course in range(5):
        y0, y1 = max(course * 6, 2), course * 6 + 5
        joints = (5, 15, 25) if course % 2 else (10, 20, 30)
        x0 = 1
        for joint in joints + (31,):
            if joint > x0:
                rects.append((x0, y0, min(joint, 31), y1, 'r'))
            x0 = joint + 1
    return rects


def wall_svg():
    def fill(c):
        return '#%02x%02x%02x' % PALETTE[c][:3]
    shapes = ''.join(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fill(c)}"/>\n'
                     for x0, y0, x1, y1, c in wall_rects())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <title>Plinthar</title>\n' + shapes + '</svg>\n')


def wall_png(size, samples=8):
    # Each pixel is the average of samples x samples points of the 32-unit
    # design (colours weighted by their cover), so every size is the SVG drawn.
    rects = wall_rects()
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for j in range(samples):
                for i in range(samples):
                    u = (x + (i + 0.5) / samples) * 32 / size
                    v = (y + (j + 0.5) / samples) * 32 / size
                    colour = PALETTE['.']
                    for x0, y0, x1, y1, c in rects:
                        if x0 <= u < x1 and y0 <= v < y1:
                            colour = PALETTE[c]
                    a = colour[3] / 255
                    for k in range(3):
                        total[k] += colour[k] * a
                    total[3] += a
            n = samples * samples
            alpha = total[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(total[k] / total[3]) for k in range(3)) + (round(alpha * 255),))
        out.append(row)
    return out


def png_rgba(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b''.join(b'\0' + b''.join(struct.pack('4B', *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def write_hicolor(here):
    # Installed under the desktop id; kept here as plinthar.png and .svg.
    theme = here / 'hicolor'
    scalable = theme / 'scalable' / 'apps'
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / 'plinthar.svg').write_text(wall_svg())
    for size in HICOLOR_SIZES:
        folder = theme / f'{size}x{size}' / 'apps'
        folder.mkdir(parents=True, exist_ok=True)
        (folder / 'plinthar.png').write_bytes(png_rgba(wall_png(size)))


def main():
    here = Path(__file__).resolve().parent / 'icons'
    here.mkdir(exist_ok=True)
    for name, rows in ICONS.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
        (here / f'{name}.png').write_bytes(png(rows))
    (here / 'plinthar.png').write_bytes(png(wall()))
    # Qt picks the @2x files beside the plain ones on HiDPI screens.
    for name, draw in ICONS_2X.items():
        rows = draw().text()
        assert len(rows) == 32 and all(len(r) == 32 for r in rows), name
        (here / f'{name}@2x.png').write_bytes(png(rows))
    (here / 'plinthar@2x.png').write_bytes(png(wall2x()))
    write_hicolor(here)


if __name__ == '__main__':
    main()
