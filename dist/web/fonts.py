#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""Cuts Debian's fonts down to the characters the program shows, for the web page.

    fonts.py CHARSET.txt KAI-CHARSET.txt OUT-DIR

The browser gives a program no fonts of its own, so the page carries the faces the layout
names: Noto Serif CJK SC (Song), AR PL UKai CN and DejaVu Serif (Kai), Noto Sans CJK SC
(Hei and the Chinese of the small sans face), each cut to CHARSET.txt (charset.py), the
Kai faces to the few characters drawn in Kai. The fonts keep their family names, so the
program asks for them as it does on Debian. Outlines only: no hints, no alternate forms
(vertical, other regions'), which the program never asks for and which would make the
page larger.

DejaVu Sans and DejaVu Sans Mono, which Qt's browser platform loads from :/fonts/ (its
own whole copies are left out of the link, web.cmake), are cut to CHARSET.txt too and
go to OUT-DIR/qt/ under the names Qt looks for; they keep their hints, as Qt's copies
have them, so that they draw as before.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Family, Debian's file, the cut's name, its characters, whether it keeps its hints.
FACES = [
    ("Noto Serif CJK SC", "NotoSerifCJK-Regular.ttc", "song.otf", "all", False),
    ("Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", "hei.otf", "all", False),
    ("AR PL UKai CN", "ukai.ttc", "kai.ttf", "kai", False),
    ("DejaVu Serif", "DejaVuSerif.ttf", "serif.ttf", "kai", False),
    ("DejaVu Sans", "DejaVuSans.ttf", "qt/DejaVuSans.ttf", "all", True),
    ("DejaVu Sans Mono", "DejaVuSansMono.ttf", "qt/DejaVuSansMono.ttf", "all", True),
]


def family(font):
    name = font["name"]
    return str(name.getDebugName(16) or name.getDebugName(1))


def find(family_name, file_name):
    """The font file and the number of the font in it that has this family."""
    for path in sorted(pathlib.Path("/usr/share/fonts").rglob(file_name)):
        if path.suffix.lower() == ".ttc":
            for number, font in enumerate(TTCollection(str(path)).fonts):
                if family(font) == family_name:
                    return path, number
        elif family(TTFont(str(path))) == family_name:
            return path, 0
    raise SystemExit(f"fonts.py: no {file_name} with the family {family_name} under /usr/share/fonts")


def main():
    texts = {"all": pathlib.Path(sys.argv[1]).read_text(encoding="utf-8").rstrip("\n"),
             "kai": pathlib.Path(sys.argv[2]).read_text(encoding="utf-8").rstrip("\n")}
    out = pathlib.Path(sys.argv[3])
    (out / "qt").mkdir(parents=True, exist_ok=True)
    for family_name, file_name, target, charset, hinting in FACES:
        path, number = find(family_name, file_name)
        font = TTFont(str(path), fontNumber=number)
        options = subset.Options()
        # Bitmap strikes would be preferred to the outlines at some sizes; the page has no
        # use for digital signatures or glyph names either.
        options.drop_tables += ["EBDT", "EBLC", "EBSC", "DSIG", "FFTM"]
        options.glyph_names = False
        options.hinting = hinting
        options.layout_features = ["kern"]
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14, 16, 17]
        options.name_languages = ["*"]
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=texts[charset])
        subsetter.subset(font)
        font.save(str(out / target))
        print(f"{target}: {family_name}, {len(font.getGlyphOrder())} glyphs, {(out / target).stat().st_size} bytes")


if __name__ == "__main__":
    main()
