#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""dist/web/files.py on a small site of its own: what the worker is told to keep, with which
hashes, and when a build gets a new name. Run by ctest (test_webfiles)."""
import base64
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
FILES_PY = ROOT / "dist/web/files.py"
WORKER = ROOT / "dist/web/velnari-worker.js"


def run(site):
    return subprocess.run([sys.executable, str(FILES_PY), str(site)], capture_output=True, text=True)


def listed(site):
    text = (site / "velnari-files.js").read_text(encoding="utf-8")
    return json.loads(text[text.index("= ") + 2:].rstrip().rstrip(";"))


def sri(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


class FilesTest(unittest.TestCase):
    def setUp(self):
        self.site = pathlib.Path(tempfile.mkdtemp(prefix="velnari-files-"))
        self.addCleanup(shutil.rmtree, self.site)
        files = {
            "index.html": '<body data-program-bytes="">页</body>\n',
            "velnari.wasm": "\0asm" + "x" * 1000,
            "velnari.wasm.br": "compressed",
            "velnari.js.gz": "compressed",
            "velnari.js": "glue",
            "icons/velnari-192.png": "png",
            "licenses/README.txt": "licences",
        }
        for name, text in files.items():
            (self.site / name).parent.mkdir(parents=True, exist_ok=True)
            (self.site / name).write_text(text, encoding="utf-8")
        shutil.copy(WORKER, self.site / "velnari-worker.js")

    def test_lists_the_sites_files_with_their_hashes_and_names_the_build(self):
        self.assertEqual(run(self.site).returncode, 0)
        listing = listed(self.site)
        # The page's files only: not the compressed copies, the worker, its list or the licences.
        self.assertEqual([f["url"] for f in listing["files"]],
                         ["icons/velnari-192.png", "index.html", "velnari.js", "velnari.wasm"])
        for f in listing["files"]:
            data = (self.site / f["url"]).read_bytes()
            self.assertEqual((f["integrity"], f["size"]), (sri(data), len(data)), f["url"])
        # The page names the program's size, and its hash is that of the page so stamped.
        page = (self.site / "index.html").read_text(encoding="utf-8")
        self.assertIn('data-program-bytes="1004"', page)
        first_line = (self.site / "velnari-worker.js").read_text(encoding="utf-8").split("\n")[0]
        self.assertEqual(first_line, f"const BUILD = '{listing['build']}';")
        self.assertRegex(listing["build"], r"^[0-9a-f]{16}$")

    def test_a_changed_file_and_only_that_makes_a_new_build(self):
        run(self.site)
        first = listed(self.site)["build"]
        run(self.site)
        self.assertEqual(listed(self.site)["build"], first, "the same files gave another name")
        # A compressed copy or a licence is no file of the worker's.
        (self.site / "velnari.wasm.br").write_text("other", encoding="utf-8")
        (self.site / "licenses/README.txt").write_text("other", encoding="utf-8")
        run(self.site)
        self.assertEqual(listed(self.site)["build"], first)
        for name in ["velnari.js", "icons/velnari-192.png"]:
            with self.subTest(name=name):
                before = listed(self.site)["build"]
                (self.site / name).write_bytes((self.site / name).read_bytes() + b"!")
                run(self.site)
                self.assertNotEqual(listed(self.site)["build"], before)

    def test_refuses_a_page_or_worker_it_cannot_stamp(self):
        cases = [("index.html", "<body>no size here</body>", "data-program-bytes"),
                 ("velnari-worker.js", "// no build line\n", "build's name")]
        for name, text, said in cases:
            with self.subTest(name=name):
                self.setUp()
                (self.site / name).write_text(text, encoding="utf-8")
                result = run(self.site)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(said, result.stderr)


if __name__ == "__main__":
    unittest.main()
