#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""Serves the web page on 127.0.0.1 for trying it, as a real server should: the right
types (application/wasm for the program), and the compressed copy beside a file when the
browser accepts it (brotli, then gzip).

    serve.py FOLDER [PORT]

With VELNARI_SERVE_COUNT=FILE it appends to FILE a line for each body it sends: the path,
the encoding ("-" for none) and the bytes, which the web checks add up.
"""
import functools
import http.server
import os
import sys
import threading

COUNT = os.environ.get("VELNARI_SERVE_COUNT")
count_lock = threading.Lock()

TYPES = {".wasm": "application/wasm", ".js": "text/javascript; charset=utf-8",
         ".html": "text/html; charset=utf-8", ".svg": "image/svg+xml", ".png": "image/png",
         ".txt": "text/plain; charset=utf-8", ".webmanifest": "application/manifest+json"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        f = self.send_encoded_head()
        if f is not None and COUNT:
            size = os.fstat(f.fileno()).st_size
            with count_lock, open(COUNT, "a", encoding="utf-8") as out:
                out.write(f"{self.path}\t{self.sent_encoding}\t{size}\n")
        return f

    def send_encoded_head(self):
        self.sent_encoding = "-"
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                try:
                    f = open(path + suffix, "rb")
                except OSError:
                    break
                size = os.fstat(f.fileno()).st_size
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(size))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                self.sent_encoding = encoding
                return f
        return super().send_head()

    def log_message(self, format, *args):
        if os.environ.get("VELNARI_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve.py: no page in {folder}: scripts/web.sh builds it")
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Velnari测试: http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
