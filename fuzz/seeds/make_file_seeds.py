#!/usr/bin/env python3
"""Writes the seed files of the PNG, audio, command-line, environment and window.json fuzz
targets that are not copies of the game's own files (fuzz/seeds/png/sprite.png and
fuzz/seeds/audio/button.ogg are; the other files of audio/ are inputs the fuzzer found):
pictures and clips of other kinds than the game ships, command lines and environments split
at zero bytes as the targets split them, and window.json as the window writes it and faulty."""
import os
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)


def png(width, height, depth, colour, rows, interlace=0, extra=b""):
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


# PNGs of other kinds than the sprites: grey with alpha interlaced, a palette with transparency,
# 16 bits a channel.
write("png/grey-alpha-interlaced.png",
      png(3, 3, 8, 4, [bytes([i * 40, 255 - i * 40] * 3) for i in range(3)], interlace=1))
write("png/palette-trns.png",
      png(2, 2, 8, 3, [b"\0\1", b"\1\0"], extra=chunk(b"PLTE", b"\xff\0\0\0\0\xff") + chunk(b"tRNS", b"\x80")))
write("png/rgb16.png", png(1, 2, 16, 2, [b"\x12\x34" * 3, b"\xff\xff" * 3]))

# WAV clips: 16-bit stereo and 8-bit mono at other rates than the mixer's.
for name, channels, width, rate in (("stereo16.wav", 2, 2, 22050), ("mono8.wav", 1, 1, 8000)):
    with wave.open(os.path.join(HERE, "audio", name), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(bytes((i * 7) & 0xff for i in range(64 * channels * width)))

# Command lines, the arguments split at zero bytes.
LINES = {
    "bot-day.args": ["--headless", "--bot", "--fresh", "--start", "GamePlay", "--day", "4", "--seed", "7",
                     "--until", "step:LevelCompleteFunction"],
    "check.args": ["--check", "--data", "/nonexistent"],
    "prefs.args": ["--headless", "--pref", "levelNo=3", "--pref", "name=Deutsch", "--seconds", "2.5", "--fps", "30",
                   "--offline", "--ads", "none"],
    "faults.args": ["--seconds", "+60", "--fps", "0", "--day", "21", "--pref", "=", "--unknown"],
    "window.args": ["--render-scale", "0.75", "--record", "session.script", "--verbose", "--trace", "trace.jsonl"],
    "report.args": ["--report", "--save", "save"],
    "modes.args": ["--help", "--version", "--days"],
}
for name, args in LINES.items():
    write("command_line/" + name, b"\0".join(a.encode() for a in args))

# The environment: HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, split at zero bytes.
ENVIRONMENTS = {
    "home-only": [b"/home/player"],
    "all-three": [b"/home/player", b"/home/player/.data", b"/home/player/.config"],
    "relative": [b"home", b"data", b"config"],
    "empty-values": [b"", b"", b""],
    "long-name": [b"/home/" + b"n" * 300, b"/x/" + b"y" * 300],
    "odd-bytes": [b"/h\xff\xfe/\n", b"/d/./x//", b"/c/~"],
}
for name, parts in ENVIRONMENTS.items():
    write("environment/" + name, b"\0".join(parts))

# window.json: as the window writes it, faulty values, a place half given.
write("window_json/written.json",
      b'{\n  "width": 1440,\n  "height": 810,\n  "x": 240,\n  "y": 135,\n  "fullscreen": false,\n'
      b'  "textScale": 1.25\n}\n')
write("window_json/faults.json", b'{"width": "wide", "height": 99999, "x": 1.5, "fullscreen": 1, "textScale": -3}')
write("window_json/half-place.json", b'{"x": -20, "fullscreen": true, "textScale": 2.5, "extra": [1, {"a": null}]}')
