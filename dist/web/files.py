#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""Lists the site's files for the page's service worker, and names the build.

    files.py SITE

Writes SITE/velnari-files.js: every file of the site that the page uses (not its
compressed copies, the worker itself, or the licences in licenses/, which are read online) with its size and the SHA-256 of its bytes as the browser decodes them, and
the build's name, made from that list. The worker fetches exactly these files, each with
its hash as integrity, into a cache named after the build, and serves only them. The
worker's first line is set to the same name, so that the browser sees a new build as a
new worker, and the worker refuses a list that is not its own. Before the list is made,
the program's size is written into index.html (data-program-bytes), for the loading
indicator. Run it again after changing any file of the site, then compress anew.
"""
import base64
import hashlib
import json
import os
import re
import sys

WORKER = "velnari-worker.js"
LIST = "velnari-files.js"
PROGRAM = "velnari.wasm"
# Never served as themselves: the compressed copies go out as the file they copy.
SKIPPED_SUFFIXES = (".br", ".gz")
SKIPPED_FOLDERS = ("licenses/",)


def site_files(site):
    """The site's files, relative with '/', in a fixed order."""
    found = []
    for folder, dirs, files in os.walk(site):
        dirs.sort()
        for name in sorted(files):
            relative = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if (relative in (WORKER, LIST) or relative.endswith(SKIPPED_SUFFIXES)
                    or relative.startswith(SKIPPED_FOLDERS)):
                continue
            found.append(relative)
    return sorted(found)


def integrity(path):
    with open(path, "rb") as f:
        data = f.read()
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode(), len(data)


def stamp_program_size(site):
    page = os.path.join(site, "index.html")
    size = os.path.getsize(os.path.join(site, PROGRAM))
    with open(page, encoding="utf-8") as f:
        text = f.read()
    stamped, count = re.subn(r'data-program-bytes="\d*"', f'data-program-bytes="{size}"', text)
    if count != 1:
        sys.exit("files.py: index.html has no single data-program-bytes attribute")
    with open(page, "w", encoding="utf-8") as f:
        f.write(stamped)


def listing(site):
    files = []
    for relative in site_files(site):
        digest, size = integrity(os.path.join(site, relative))
        files.append({"url": relative, "integrity": digest, "size": size})
    body = json.dumps(files, ensure_ascii=False, indent=1)
    build = hashlib.sha256(body.encode()).hexdigest()[:16]
    return build, files


def write(site):
    stamp_program_size(site)
    build, files = listing(site)
    with open(os.path.join(site, LIST), "w", encoding="utf-8") as f:
        f.write("// The site's files for velnari-worker.js, made by dist/web/files.py.\n")
        f.write("self.velnariFiles = ")
        json.dump({"build": build, "files": files}, f, ensure_ascii=False, indent=1)
        f.write(";\n")
    worker = os.path.join(site, WORKER)
    with open(worker, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if not lines[0].startswith("const BUILD = "):
        sys.exit(f"files.py: {WORKER} does not start with its build's name")
    lines[0] = f"const BUILD = '{build}';"
    with open(worker, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return build, files


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: files.py SITE")
    build, files = write(sys.argv[1])
    print(f"files.py: build {build}, {len(files)} files, {sum(f['size'] for f in files)} bytes")


if __name__ == "__main__":
    main()
