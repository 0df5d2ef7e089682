#!/usr/bin/env python3
"""Writes the browser page's deploy folder: only the files a host serves (the page, its
manifest, service worker and icons, the program, its data package and the voices), each with
its pre-compressed copies beside it (FILE.gz by gzip -9, FILE.br by Debian's brotli where it is
installed) where they are smaller than the file. The service worker (src/app/web/sw.js) gets
this build's version, a digest of every file it serves, so a new build replaces the caches of
the last one.
    stage-web-deploy.py BUILD_DIR SOURCE_DIR DEPLOY_DIR"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

build, source, deploy = sys.argv[1:4]
web = os.path.join(source, "src", "app", "web")
PAGE = ["index.html", "manifest.webmanifest"]
PROGRAM = ["twentydays.js", "twentydays.wasm", "twentydays.data"]
ICONS = ["32", "128", "256", "512"]

if os.path.isdir(deploy):
    shutil.rmtree(deploy)
os.makedirs(os.path.join(deploy, "icons"))
for name in PAGE:
    shutil.copyfile(os.path.join(web, name), os.path.join(deploy, name))
for name in PROGRAM:
    shutil.copyfile(os.path.join(build, name), os.path.join(deploy, name))
for size in ICONS:
    shutil.copyfile(os.path.join(source, "dist", "icons", size + ".png"), os.path.join(deploy, "icons", size + ".png"))
shutil.copytree(os.path.join(build, "audio", "voice"), os.path.join(deploy, "audio", "voice"))

served = sorted(os.path.relpath(os.path.join(d, f), deploy).replace(os.sep, "/")
                for d, _, files in os.walk(deploy) for f in files)
digest = hashlib.sha256()
for name in served:
    digest.update(name.encode() + b"\0")
    with open(os.path.join(deploy, name), "rb") as f:
        digest.update(hashlib.sha256(f.read()).digest())
version = digest.hexdigest()[:16]
voices = {}
for name in served:
    if name.startswith("audio/voice/"):
        voices.setdefault(name.split("/")[2], []).append(name)
core = ["./"] + PAGE + PROGRAM + ["icons/%s.png" % s for s in ICONS]
with open(os.path.join(web, "sw.js")) as f:
    worker = f.read()
worker = (worker.replace("@VERSION@", version).replace("@CORE@", json.dumps(core))
          .replace("@VOICES@", json.dumps(voices, sort_keys=True)))
with open(os.path.join(deploy, "sw.js"), "w") as f:
    f.write(worker)
served.append("sw.js")

brotli = shutil.which("brotli")
totals = {"files": 0, "bytes": 0, "gzip": 0, "br": 0}
for name in served:
    path = os.path.join(deploy, name)
    with open(path, "rb") as f:
        data = f.read()
    totals["files"] += 1
    totals["bytes"] += len(data)
    squeezed = gzip.compress(data, compresslevel=9, mtime=0)
    best = {"gzip": len(data), "br": len(data)}
    if len(squeezed) < len(data):
        with open(path + ".gz", "wb") as f:
            f.write(squeezed)
        best["gzip"] = len(squeezed)
    if brotli:
        subprocess.run([brotli, "-q", "11", "-f", "-o", path + ".br", path], check=True)
        if os.path.getsize(path + ".br") < len(data):
            best["br"] = os.path.getsize(path + ".br")
        else:
            os.remove(path + ".br")
    totals["gzip"] += best["gzip"]
    totals["br"] += best["br"]
print("stage-web-deploy: %s: %d files, %d bytes; as served with gzip %d, with Brotli %s (version %s)" % (
    deploy, totals["files"], totals["bytes"], totals["gzip"], totals["br"] if brotli else "not installed", version))
