#!/usr/bin/env python3
"""Serves the browser page's deploy folder (scripts/build-web.sh) as a host should: only the
files in that folder (no listing of folders, nothing outside it), each with its MIME type, and
the pre-compressed copy beside a file (FILE.br, FILE.gz) when the browser accepts it, with
Content-Encoding and Vary set. Every answer says Cache-Control: no-cache, so a browser (and
the page's service worker, when online) asks again and a new version is seen at once.
    serve-web.py ROOT PORT [--bind ADDRESS]"""
import argparse
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class DeployHandler(http.server.BaseHTTPRequestHandler):
    root = ""
    server_version = "serve-web"
    sys_version = ""

    def log_message(self, fmt, *args):
        sys.stderr.write("serve-web: %s %s\n" % (self.address_string(), fmt % args))

    def resolve(self):
        """The file under the root that the path names, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not full.startswith(self.root + os.sep) or not os.path.isfile(full):
            return None
        # The compressed copies are served in place of their files, never by their own names.
        if full.endswith((".br", ".gz")):
            return None
        return full

    def answer(self, send_body):
        full = self.resolve()
        if full is None:
            self.send_error(404, "Not Found")
            return
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        served, encoding = full, None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(full + suffix):
                served, encoding = full + suffix, name
                break
        with open(served, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(full)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser page's deploy folder.")
    parser.add_argument("root")
    parser.add_argument("port", type=int)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.root, "index.html")):
        sys.exit("serve-web: %s holds no index.html; run scripts/build-web.sh" % args.root)
    DeployHandler.root = os.path.realpath(args.root)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), DeployHandler)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
