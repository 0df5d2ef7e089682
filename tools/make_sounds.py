#!/usr/bin/env python3
"""Makes the game's sound effects and music loops from scratch into data/audio/.

Each sound is rendered sample by sample (synth.py, music.py, scores.py), written as a
temporary WAV and encoded by sox to Ogg Vorbis, 22050 Hz mono. All noise is seeded and sox
runs in repeatable mode, so every run writes the same bytes.

    python3 tools/make_sounds.py [--out DIR] [--only NAME ...]
"""
import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import scores  # noqa: E402
import synth  # noqa: E402
from synth import seconds  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def button(rng):
    """A soft pop: a falling sine blip over a tiny click."""
    n = seconds(0.09)
    pop = synth.multiply(synth.sweep(900.0, 320.0, n), synth.exp_decay(n, 0.018))
    click = synth.multiply(synth.highpass(synth.noise(n, rng), 3000.0), synth.exp_decay(n, 0.0012))
    mixed = [a + 0.3 * b for a, b in zip(pop, click)]
    return synth.fade(mixed, 0.001, 0.01)


def _creak(rng, length):
    """Stick-slip of a hinge: a pulse train whose rate rises and falls, ringing through a few
    wood resonances."""
    n = seconds(length)
    pulses = [0.0] * n
    t = 0.0
    while t < length:
        x = t / length
        rate = 38.0 + 45.0 * (1.0 - abs(2.0 * x - 1.0)) + rng.uniform(-4.0, 4.0)
        level = min(1.0, 4.0 * x) * min(1.0, 3.0 * (1.0 - x))
        pulses[min(n - 1, seconds(t))] += level * rng.uniform(0.7, 1.0)
        t += 1.0 / rate
    ring = [0.0] * n
    for centre, q, gain in ((520.0, 9.0, 1.0), (1180.0, 11.0, 0.7), (2350.0, 14.0, 0.35)):
        for i, v in enumerate(synth.bandpass(pulses, centre, q)):
            ring[i] += gain * v
    return ring


def door(rng):
    """The door swings shut with a short creak, then lands with a thud and the latch."""
    out = synth.silence(1.2)
    synth.add_into(out, 0.0, _creak(rng, 0.45), 0.5)
    n = seconds(0.5)
    rumble = synth.lowpass(synth.lowpass(synth.noise(n, rng), 280.0), 280.0)
    body = synth.multiply(rumble, synth.exp_decay(n, 0.07))
    boom = synth.multiply(synth.sweep(75.0, 48.0, n), synth.exp_decay(n, 0.11))
    thud = synth.fade([12.0 * a + 0.9 * b for a, b in zip(body, boom)], 0.0015, 0.1)
    synth.add_into(out, 0.48, thud, 1.0)
    m = seconds(0.03)
    latch = synth.multiply(synth.bandpass(synth.noise(m, rng), 2600.0, 3.0),
                           synth.exp_decay(m, 0.006))
    synth.add_into(out, 0.50, latch, 0.8)
    return synth.fade(out, 0.0, 0.15)


def _step(rng, brightness):
    n = seconds(0.14)
    heel = synth.multiply(synth.lowpass(synth.noise(n, rng), 420.0 * brightness),
                          synth.exp_decay(n, 0.022))
    thump = synth.multiply(synth.sine(95.0, n), synth.exp_decay(n, 0.025))
    scuff = synth.multiply(synth.bandpass(synth.noise(n, rng), 1700.0 * brightness, 1.0),
                           synth.exp_decay(n, 0.016))
    out = [5.0 * a + 0.5 * b for a, b in zip(heel, thump)]
    synth.add_into(out, 0.055, scuff, 0.35)
    return out


def footsteps(rng):
    """Two soft steps per second, left and right a little different; loops."""
    out = synth.silence(1.0)
    synth.add_into(out, 0.03, _step(rng, 1.0), 1.0, wrap=True)
    synth.add_into(out, 0.53, _step(rng, 1.15), 0.85, wrap=True)
    return out


def clapping(rng):
    """A small crowd applauding: each person claps at their own pace and colour, joining in
    over the first moment and stopping one by one at the end."""
    length = 3.0
    out = synth.silence(length + 0.2)
    for _ in range(14):
        centre = rng.uniform(900.0, 2300.0)
        pace = 1.0 / rng.uniform(3.6, 5.4)
        t = rng.uniform(0.0, 0.35)
        stop = rng.uniform(2.1, length)
        while t < stop:
            n = seconds(0.03)
            ring = synth.exp_decay(n, rng.uniform(0.004, 0.008))
            burst = synth.multiply(synth.noise(n, rng), ring)
            clap = synth.bandpass(burst, centre * rng.uniform(0.92, 1.08), 1.4)
            synth.add_into(out, t, clap, rng.uniform(0.6, 1.0))
            t += pace * rng.uniform(0.85, 1.15)
    return synth.fade(out, 0.05, 0.4)


def typing(rng):
    """Soft typewriter ticks at an uneven typing pace; loops."""
    length = 1.2
    out = synth.silence(length)
    t = 0.0
    while t < length - 0.04:
        n = seconds(0.03)
        tick = synth.multiply(synth.highpass(synth.noise(n, rng), 2500.0),
                              synth.exp_decay(n, 0.0016))
        ping = synth.multiply(synth.sine(rng.uniform(2900.0, 3400.0), n), synth.exp_decay(n, 0.004))
        key = [a + 0.25 * b for a, b in zip(tick, ping)]
        synth.add_into(out, t, key, rng.uniform(0.55, 1.0), wrap=True)
        t += rng.uniform(0.07, 0.14)
    return out


def music_menu(rng):
    return music.render(scores.MENU, rng)


def music_office(rng):
    return music.render(scores.OFFICE, rng)


# name: (render, peak level, loops, sox effects, Vorbis quality)
SOUNDS = {
    'button': (button, 0.7, False, [], 3),
    'door': (door, 0.85, False, ['reverb', '25', '60', '30'], 3),
    'footsteps': (footsteps, 0.6, True, ['lowpass', '2800', 'reverb', '15', '60', '20'], 2),
    'clapping': (clapping, 0.8, False, ['reverb', '45', '50', '60'], 2),
    'typing': (typing, 0.45, True, [], 2),
    'music_menu': (music_menu, 0.8, True, ['reverb', '35', '50', '70'], 2),
    'music_office': (music_office, 0.75, True, ['reverb', '45', '50', '80'], 2),
}


def encode(samples, loops, effects, quality, level, path, workdir):
    """Writes samples through sox effects to Ogg Vorbis. A loop is rendered twice in a row and
    only the second copy kept, so the reverb tail of its end rings into its start."""
    wav = os.path.join(workdir, 'in.wav')
    source = samples + samples if loops and effects else samples
    synth.write_wav(wav, synth.normalize(source, level))
    chain = list(effects)
    if loops and effects:
        chain += ['trim', f'{len(samples)}s', f'{len(samples)}s']
    if effects:
        chain += ['gain', '-n', f'{20.0 * math.log10(level):.2f}']
    command = ['sox', '-R', '-V1', wav, '-C', str(quality), path] + chain
    subprocess.run(command, check=True)


def require_programs():
    missing = [name for name in ['sox'] if shutil.which(name) is None]
    if missing:
        sys.exit(f'make_sounds: needs {", ".join(missing)} '
                 '(apt-get install sox libsox-fmt-all)')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(REPO, 'data', 'audio'))
    parser.add_argument('--only', nargs='*', choices=sorted(SOUNDS), help='make only these')
    args = parser.parse_args()
    require_programs()
    os.makedirs(args.out, exist_ok=True)
    names = args.only or list(SOUNDS)
    with tempfile.TemporaryDirectory() as workdir:
        for name in names:
            render, level, loops, effects, quality = SOUNDS[name]
            samples = render(synth.make_rng(name))
            path = os.path.join(args.out, name + '.ogg')
            encode(samples, loops, effects, quality, level, path, workdir)
            print(f'{path}: {len(samples) / synth.RATE:.2f} s, {os.path.getsize(path)} bytes')


if __name__ == '__main__':
    main()
