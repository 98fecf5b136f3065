#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""Stand-ins for the faces of a Chinese Windows, made from Debian's fonts for a Wine prefix.

Qt on Windows finds fonts through DirectWrite, which knows a face by the family name in
its file; Wine has none of Windows' faces, and its font replacements reach only GDI. So
each face is a copy of a Debian font with Windows' names in its name table:

    windows-fonts.py FOLDER     writes simsun.ttf, nsimsun.ttf, ... into FOLDER
"""
import sys
from pathlib import Path

from fontTools.ttLib import TTCollection, TTFont

NOTO = "/usr/share/fonts/opentype/noto"
# file, family, style, source file, family in the source (for collections)
FACES = [
    ("simsun.ttf", "SimSun", "Regular", f"{NOTO}/NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC"),
    ("nsimsun.ttf", "NSimSun", "Regular", f"{NOTO}/NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC"),
    ("simhei.ttf", "SimHei", "Regular", f"{NOTO}/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"),
    ("msyh.ttf", "Microsoft YaHei", "Regular", f"{NOTO}/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"),
    ("msyhbd.ttf", "Microsoft YaHei", "Bold", f"{NOTO}/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC"),
    ("simkai.ttf", "KaiTi", "Regular", "/usr/share/fonts/truetype/arphic/ukai.ttc", "AR PL UKai CN"),
    ("cour.ttf", "Courier New", "Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", None),
    ("courbd.ttf", "Courier New", "Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", None),
    ("micross.ttf", "Microsoft Sans Serif", "Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", None),
]


def load(path, family):
    if family is None:
        return TTFont(path, lazy=True)
    for font in TTCollection(path, lazy=True).fonts:
        if font["name"].getDebugName(1) == family:
            return font
    sys.exit(f"windows-fonts.py: no {family} in {path}")


def rename(font, family, style):
    name = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = full.replace(" ", "")
    # Typographic names (16, 17) would override the family; Windows' faces use 1 and 2.
    name.names = [n for n in name.names if n.nameID not in (16, 17, 21, 22)]
    for record in name.names:
        value = {1: family, 2: style, 3: f"Velnari test {postscript}", 4: full, 6: postscript}.get(record.nameID)
        if value is not None:
            record.string = value
    for nid, value in ((1, family), (2, style), (4, full), (6, postscript)):
        name.setName(value, nid, 3, 1, 0x409)
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0b1100001) | (0b100000 if style == "Bold" else 0b1000000)
    font["head"].macStyle = 1 if style == "Bold" else 0


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for file, family, style, source, source_family in FACES:
        font = load(source, source_family)
        rename(font, family, style)
        font.save(out / file)


if __name__ == "__main__":
    main()
