#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""Every character the program can show, for the fonts the web page carries.

The program's texts are fixed (the sources and the help text), its inputs take digits and
a minus sign only, and what Qt adds of its own is its Chinese for the standard buttons and
the edit menus. So the set is closed: the characters of the sources, of the help text, of
Qt's translations for those few contexts, and printable ASCII.

    charset.py --root TREE --qm qtbase_zh_CN.qm --out CHARSET.txt [--kai KAI.txt] [--ts CUT.ts]

writes the characters (one line, sorted); with --kai, those of the few texts drawn in the
Kai face (the period caption, the year and month buttons, About's titles), which need only
a small cut of that face; with --ts, Qt's translations of those contexts as a .ts file for
lrelease, so that the page carries only them.
"""
import argparse
import html
import pathlib
import struct
import sys

# Qt's contexts whose texts the program can show: the standard buttons, the edit menus of
# the line edits, the list and the date pickers, the scroll bars' menu and key names, and
# the type question of the web's save command.
CONTEXTS = {"QPlatformTheme", "QInputDialog", "QLineEdit", "QWidgetTextControl", "QAbstractSpinBox", "QScrollBar"}
# Of the key names, those the menus show beside their commands and the edit menus use.
KEY_NAMES = {"Ctrl", "Shift", "Alt", "Meta", "+", "Del", "Ins", "Backspace", "Return", "Enter", "Esc",
             "Space", "Home", "End", "PgUp", "PgDown", "Left", "Right", "Up", "Down"}


# The texts drawn in the Kai face, with the digits of the period caption.
KAI_TEXTS = ["生命科学之------", "Velnari测试", "年", "月", " 测试：0123456789年0123456789月"]


def kai_characters():
    return {c for text in KAI_TEXTS for c in text if c.isprintable()}


def read_qm(path):
    """(context, source, translation) of every message of a Qt .qm file."""
    data = pathlib.Path(path).read_bytes()
    magic = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                   0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])
    if not data.startswith(magic):
        raise ValueError(f"{path}: not a Qt translation file")
    at = len(magic)
    messages = b""
    while at + 5 <= len(data):
        tag, length = data[at], struct.unpack(">I", data[at + 1:at + 5])[0]
        if tag == 0x69:  # the messages
            messages = data[at + 5:at + 5 + length]
        at += 5 + length
    found = []
    at = 0
    context = source = comment = ""
    translations = []
    while at < len(messages):
        tag = messages[at]
        at += 1
        if tag == 1:  # end of a message
            for translation in translations:
                found.append((context, source, comment, translation))
            context = source = comment = ""
            translations = []
        elif tag == 3:  # a translation, UTF-16 big-endian
            length = struct.unpack(">I", messages[at:at + 4])[0]
            at += 4
            if length != 0xFFFFFFFF:
                translations.append(messages[at:at + length].decode("utf-16-be"))
                at += length
        elif tag in (6, 7, 8):  # source text, context, comment: UTF-8 with a length
            length = struct.unpack(">I", messages[at:at + 4])[0]
            text = messages[at + 4:at + 4 + length].decode("utf-8")
            at += 4 + length
            if tag == 6:
                source = text
            elif tag == 7:
                context = text
            else:
                comment = text
        elif tag == 5:  # obsolete 32-bit field
            at += 4
        else:
            raise ValueError(f"{path}: unknown tag {tag} at {at - 1}")
    return found


def translations(qm):
    return [m for m in read_qm(qm)
            if m[0] in CONTEXTS or (m[0] == "QShortcut" and m[1] in KEY_NAMES)]


def program_texts(root):
    root = pathlib.Path(root)
    files = sorted(root.glob("src/**/*.cpp")) + sorted(root.glob("src/**/*.h")) + [root / "resources/help.txt"]
    return [f.read_text(encoding="utf-8") for f in files]


def characters(root, qm):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for text in program_texts(root):
        chars.update(c for c in text if ord(c) > 0x7F)
    for _, _, _, translation in translations(qm):
        chars.update(translation)
    return {c for c in chars if c.isprintable()}


def write_ts(path, messages):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>', '<TS version="2.1" language="zh_CN">']
    by_context = {}
    for context, source, comment, translation in messages:
        by_context.setdefault(context, []).append((source, comment, translation))
    for context in sorted(by_context):
        lines.append(f"<context><name>{html.escape(context)}</name>")
        for source, comment, translation in by_context[context]:
            lines.append("<message><source>" + html.escape(source) + "</source>"
                         + (f"<comment>{html.escape(comment)}</comment>" if comment else "")
                         + "<translation>" + html.escape(translation) + "</translation></message>")
        lines.append("</context>")
    lines.append("</TS>")
    pathlib.Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--qm", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--kai")
    parser.add_argument("--ts")
    args = parser.parse_args()
    chars = characters(args.root, args.qm)
    pathlib.Path(args.out).write_text("".join(sorted(chars)) + "\n", encoding="utf-8")
    if args.kai:
        pathlib.Path(args.kai).write_text("".join(sorted(kai_characters())) + "\n", encoding="utf-8")
    if args.ts:
        write_ts(args.ts, translations(args.qm))
    return 0


if __name__ == "__main__":
    sys.exit(main())
