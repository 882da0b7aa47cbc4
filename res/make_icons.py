#!/usr/bin/env python3
# Writes the toolbar and About-box images of res/ from the pixel grids below.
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


def main():
    here = Path(__file__).resolve().parent / 'icons'
    here.mkdir(exist_ok=True)
    for name, rows in ICONS.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
        (here / f'{name}.png').write_bytes(png(rows))
    (here / 'plinthar.png').write_bytes(png(wall()))


if __name__ == '__main__':
    main()
