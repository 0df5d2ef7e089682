#!/usr/bin/env python3
"""The analytics export's costs, measured against a ClickHouse server of its own (started on
127.0.0.1 with a temporary data folder, stopped after):

1. What the exporter costs the headless campaign: the autoplay player from the boot screen
   through every day, untraced and traced, each without an endpoint and exporting to the
   server through the real exporter (the player sharing statistics). The kinds are interleaved
   (A B C D A B C D ...), every run on a save directory of its own; the medians of wall and CPU
   seconds are printed with the exporting run's ratio to the same run without an endpoint. The
   same campaign at 600 frames a second (ten times the frames) shows which part of the cost is
   fixed: the last batch's round trip at the end of the run. The same campaign exporting to a
   stand-in endpoint in this script that acknowledges every batch at once shows what the
   exporter costs apart from the engine's time to acknowledge.
2. How many events per second one ingest path takes: JSON lines like the game's, from many
   installs, POSTed one batch at a time to ClickHouse's HTTP interface
   (INSERT INTO twentydays.events FORMAT JSONEachRow), for two batch sizes.

    bench/analytics_export.py BINARY [--runs N] [--events N]
"""
import argparse
import http.client
import http.server
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from whole_runs import run_once  # wall, CPU and simulated seconds of one run

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA = os.path.join(HERE, "..", "tools", "analytics", "schema.sql")


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class ClickHouse:
    def __init__(self, scratch):
        self.dir = os.path.join(scratch, "clickhouse")
        os.makedirs(self.dir)
        self.http, tcp = free_port(), free_port()
        with open(os.path.join(self.dir, "config.xml"), "w") as f:
            f.write(f"""<yandex>
  <logger><level>warning</level><log>{self.dir}/log.txt</log><errorlog>{self.dir}/errors.txt</errorlog></logger>
  <listen_host>127.0.0.1</listen_host><http_port>{self.http}</http_port><tcp_port>{tcp}</tcp_port>
  <path>{self.dir}/data/</path><tmp_path>{self.dir}/tmp/</tmp_path><users_config>{self.dir}/users.xml</users_config>
  <default_profile>default</default_profile><default_database>default</default_database>
  <mark_cache_size>5368709</mark_cache_size>
</yandex>
""")
        with open(os.path.join(self.dir, "users.xml"), "w") as f:
            f.write("<yandex><profiles><default/></profiles><users><default><password></password><networks>"
                    "<ip>127.0.0.1</ip></networks><profile>default</profile><quota>default</quota></default></users>"
                    "<quotas><default/></quotas></yandex>\n")
        binary = shutil.which("clickhouse-server") or "/usr/sbin/clickhouse-server"
        self.proc = subprocess.Popen([binary, f"--config-file={self.dir}/config.xml"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        for _ in range(600):
            try:
                if self.post("/ping", None, "GET") == "Ok.\n":
                    break
            except OSError:
                pass
            time.sleep(0.1)
        else:
            sys.exit("analytics_export: clickhouse-server did not start")
        with open(SCHEMA) as f:
            text = "\n".join(l for l in f.read().splitlines() if not l.startswith("--"))
        for statement in (s.strip() for s in text.split(";")):
            if statement:
                self.post("/", statement)

    def post(self, path, body, method="POST"):
        c = http.client.HTTPConnection("127.0.0.1", self.http, timeout=60)
        c.request(method, path, body=body)
        r = c.getresponse()
        text = r.read().decode()
        c.close()
        if r.status != 200:
            raise RuntimeError(f"ClickHouse said {r.status}: {text[:300]}")
        return text

    def ingest_path(self):
        return "/?query=INSERT%20INTO%20twentydays.events%20FORMAT%20JSONEachRow"

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class InstantAck(http.server.BaseHTTPRequestHandler):
    """An endpoint that acknowledges a batch as soon as it has read it."""
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def instant_endpoint():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), InstantAck)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def campaign_costs(binary, server, scratch, runs):
    endpoint = f"http://127.0.0.1:{server.http}{server.ingest_path()}"
    instant, instant_url = instant_endpoint()
    slow = ["--fps", "600"]  # ten times the frames for the same play: the fixed costs weigh a tenth
    kinds = [("campaign from boot", []),
             ("campaign from boot, exporting", ["--pref", "sharestats=1", "--analytics-endpoint", endpoint]),
             ("campaign from boot, exporting at once", ["--pref", "sharestats=1", "--analytics-endpoint", instant_url]),
             ("campaign from boot, traced", ["--trace", os.path.join(scratch, "trace.jsonl")]),
             ("campaign from boot, traced, exporting",
              ["--trace", os.path.join(scratch, "trace.jsonl"), "--pref", "sharestats=1", "--analytics-endpoint", endpoint]),
             ("campaign from boot, traced, exporting at once",
              ["--trace", os.path.join(scratch, "trace.jsonl"), "--pref", "sharestats=1", "--analytics-endpoint",
               instant_url]),
             ("campaign from boot at 600 fps", slow),
             ("campaign from boot at 600 fps, exporting", slow + ["--pref", "sharestats=1", "--analytics-endpoint", endpoint])]
    times = {name: [] for name, _ in kinds}
    for i in range(runs):
        for name, extra in kinds:
            save = os.path.join(scratch, "save")
            shutil.rmtree(save, ignore_errors=True)
            times[name].append(run_once([binary, "--headless", "--bot", "--fresh", "--seed", "7", "--save", save] + extra)[:2])
    instant.shutdown()
    sent = server.post("/", "SELECT count() FROM twentydays.events FINAL").strip()
    print(f"The exporter's cost on the headless campaign ({runs} runs of each kind, interleaved; "
          f"{sent} events reached ClickHouse)")
    print(f"  {'kind':46} {'wall s':>8} {'CPU s':>8} {'wall ratio':>11} {'CPU ratio':>10}")
    for name, _ in kinds:
        wall = statistics.median(t[0] for t in times[name])
        cpu = statistics.median(t[1] for t in times[name])
        base = name.replace(", exporting at once", "").replace(", exporting", "")
        line = f"  {name:46} {wall:8.3f} {cpu:8.3f}"
        if base != name:
            bw = statistics.median(t[0] for t in times[base])
            bc = statistics.median(t[1] for t in times[base])
            line += f" {wall / bw:11.3f} {cpu / bc:10.3f}"
        print(line)


def ingest_rate(server, events):
    print(f"\nOne ingest path: {events:,} events as JSON lines POSTed to ClickHouse's HTTP interface, one batch at a time")
    for batch in (500, 5000):
        server.post("/", "TRUNCATE TABLE twentydays.events")
        lines = [json.dumps({"install_id": f"{i % 997:032x}", "seq": i, "run": 1, "at": "2027-01-05 10:00:00",
                             "rt": i * 0.5, "kind": "day" if i % 3 else "progression", "status": "start",
                             "name1": str(i % 20), "name2": "", "level": i % 20, "count": 1, "value": 0.0})
                 for i in range(events)]
        bodies = ["\n".join(lines[at:at + batch]) + "\n" for at in range(0, events, batch)]
        start = time.perf_counter()
        for body in bodies:
            server.post(server.ingest_path(), body.encode())
        took = time.perf_counter() - start
        stored = server.post("/", "SELECT count() FROM twentydays.events").strip()
        print(f"  batches of {batch:5}: {events / took:10,.0f} events/s ({took:.2f} s; {stored} rows stored)")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--events", type=int, default=200000)
    args = ap.parse_args()
    scratch = tempfile.mkdtemp(prefix="td-bench-export-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    server = ClickHouse(scratch)
    try:
        campaign_costs(os.path.abspath(args.binary), server, scratch, args.runs)
        ingest_rate(server, args.events)
    finally:
        server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
