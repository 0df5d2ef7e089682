"""Small sample-level synthesizer for the game's sound effects and music.

Everything works on plain Python lists of floats at one sample rate, mono. All noise comes
from seeded random generators, so the same recipe always renders the same samples.
"""
import math
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


def seconds(n_seconds):
    return int(round(n_seconds * RATE))


def silence(n_seconds):
    return [0.0] * seconds(n_seconds)


def add_into(buffer, start_seconds, samples, gain=1.0, wrap=False):
    """Mixes samples into buffer from the given time; with wrap the overhang starts again at 0,
    which keeps loops seamless when a note rings past the loop end."""
    start = seconds(start_seconds)
    size = len(buffer)
    for i, value in enumerate(samples):
        j = start + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buffer[j] += value * gain


def exp_decay(n, time_constant):
    k = math.exp(-1.0 / max(1e-6, time_constant * RATE))
    out, level = [], 1.0
    for _ in range(n):
        out.append(level)
        level *= k
    return out


def adsr(n, attack, release, sustain_level=1.0, decay=0.0):
    """Attack-decay-sustain-release envelope over n samples; release ends at sample n."""
    a, d, r = seconds(attack), seconds(decay), seconds(release)
    out = []
    for i in range(n):
        if i < a:
            level = i / max(1, a)
        elif i < a + d:
            level = 1.0 - (1.0 - sustain_level) * (i - a) / max(1, d)
        else:
            level = sustain_level
        remaining = n - i
        if remaining < r:
            level *= remaining / max(1, r)
        out.append(level)
    return out


def multiply(a, b):
    return [x * y for x, y in zip(a, b)]


def sine(freq, n, phase=0.0):
    step = TAU * freq / RATE
    return [math.sin(phase + step * i) for i in range(n)]


def sweep(f_start, f_end, n):
    """Sine whose frequency glides exponentially from f_start to f_end."""
    out, phase = [], 0.0
    ratio = (f_end / f_start) ** (1.0 / max(1, n))
    freq = f_start
    for _ in range(n):
        out.append(math.sin(phase))
        phase += TAU * freq / RATE
        freq *= ratio
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(samples, cutoff):
    """One-pole low-pass."""
    a = math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def bandpass(samples, centre, q):
    """Biquad band-pass with 0 dB peak gain."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    cos_w = math.cos(w)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * cos_w / a0, (1.0 - alpha) / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def pluck(freq, n, rng, brightness=0.5, decay=0.996):
    """Karplus-Strong plucked string."""
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    line = lowpass(line + line, 2000 + 6000 * brightness)[period:]
    out = []
    idx = 0
    for _ in range(n):
        current = line[idx]
        following = line[(idx + 1) % period]
        line[idx] = decay * 0.5 * (current + following)
        out.append(current)
        idx = (idx + 1) % period
    return out


def fm_tone(freq, n, ratio, index, index_decay):
    """Two-operator FM voice: a sine whose phase is bent by another sine whose depth fades,
    which gives the bell or electric-piano attack."""
    carrier = TAU * freq / RATE
    modulator = carrier * ratio
    k = math.exp(-1.0 / max(1e-6, index_decay * RATE))
    out, depth = [], index
    for i in range(n):
        out.append(math.sin(carrier * i + depth * math.sin(modulator * i)))
        depth *= k
    return out


def peak(samples):
    return max((abs(x) for x in samples), default=0.0)


def normalize(samples, level):
    top = peak(samples)
    if top == 0.0:
        return list(samples)
    return [x * level / top for x in samples]


def fade(samples, fade_in, fade_out):
    n = len(samples)
    a, r = seconds(fade_in), seconds(fade_out)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(r, n)):
        out[n - 1 - i] *= i / r
    return out


def write_wav(path, samples):
    frames = bytearray()
    for x in samples:
        v = int(round(max(-1.0, min(1.0, x)) * 32767))
        frames += struct.pack('<h', v)
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


NOTE_OFFSETS = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}


def note_freq(name):
    """'A4' -> 440 Hz; accepts sharps ('F#4') and flats ('Bb3')."""
    letter, rest = name[0], name[1:]
    semitone = NOTE_OFFSETS[letter]
    while rest and rest[0] in '#b':
        semitone += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


def make_rng(name):
    """A generator seeded from a sound's name, so each recipe has its own fixed noise."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)
