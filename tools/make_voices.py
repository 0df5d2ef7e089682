#!/usr/bin/env python3
"""Speaks the dialogue lines of days 1 to 10 with espeak-ng into data/audio/voice/.

The English texts come from data/text/en.json and, for the lines the identifier table lacks,
from the game's own table data/text/game/en.json; each line becomes <name>.ogg (Ogg
Vorbis, 22050 Hz mono). Who says a line decides the voice, by the tables below. espeak-ng
and sox both work deterministically, so a run over unchanged texts writes the same bytes.

A dialogue box types 20 characters a second and gives the next line's clip to its audio
source 1 s after a line is typed, which cuts off a clip still speaking. So each clip is
trimmed of leading and trailing silence and, where it would outlast the typing by more than
FIT_MARGIN, spoken again faster until it fits (never faster than MAX_SPEED).

    python3 tools/make_voices.py [--text FILE] [--game-text FILE] [--out DIR]
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# espeak-ng voice, pitch (0-99), speed (words per minute) of each speaker.
VOICES = {
    'boss': ('en-us+m3', 36, 150),
    'designer': ('en-gb+f4', 56, 165),
    'hr': ('en-us+f3', 60, 160),
    'jack': ('en-gb+m1', 58, 170),
    'freya': ('en-gb-x-rp+f2', 64, 165),
    'harry': ('en-gb-scotland+m7', 46, 160),
    'lilly': ('en-us+f2', 66, 170),
}


def _numbered(prefix, first, last, speaker):
    return [(f'{prefix}{n}', speaker) for n in range(first, last + 1)]


# The spoken lines of days 1-10 and their speakers. Captions, objectives, panel texts and
# the employee-of-the-month notice are read, not spoken, and are left out.
SPOKEN = (
    # Day 1: the designer and the boss greet HR in turns, then the boss guides the tour;
    # the line at the end of the tour is the designer's.
    [('Level1convo1', 'designer'), ('Level1convo2', 'boss'), ('Level1convo3', 'designer'),
     ('Level1convo4', 'boss'), ('Level1convo5', 'designer')]
    + [(f'Level1End{n}', 'designer' if n == 6 else 'boss') for n in range(1, 13)]
    + [('Level2convo2', 'boss')]
    + _numbered('level3convo', 1, 6, 'boss')
    + _numbered('level5convo', 1, 7, 'boss')
    + _numbered('level5cg', 1, 4, 'hr')        # HR passes the task on to the designers
    + [('level7convo1', 'boss')]
    + _numbered('level7dev', 1, 4, 'hr')       # HR passes the project on to the developers
    + _numbered('level8convo', 1, 5, 'boss')
    + _numbered('level8jack', 1, 6, 'jack')
    + _numbered('level8freya', 2, 5, 'freya')
    + _numbered('level8harry', 2, 5, 'harry')
    + _numbered('level8lilly', 1, 4, 'lilly')
    + _numbered('level9convo', 2, 5, 'boss')
    + _numbered('level10convo', 1, 8, 'boss')
)

VORBIS_QUALITY = '1'
TYPING_SECONDS_PER_CHAR = 0.05
FIT_MARGIN = 0.8
MAX_SPEED = 240


def load_texts(path):
    """Reads the identifier -> text table; a bad file stops the run with its name and the
    reason."""
    try:
        with open(path, encoding='utf-8') as f:
            texts = json.load(f)
    except OSError as err:
        sys.exit(f'make_voices: cannot read {path}: {err.strerror}')
    except json.JSONDecodeError as err:
        sys.exit(f'make_voices: {path}:{err.lineno}:{err.colno}: not valid JSON: {err.msg}')
    if not isinstance(texts, dict):
        sys.exit(f'make_voices: {path}: expected an object of identifier: text')
    return texts


def lines_to_speak(texts, path):
    problems, lines = [], []
    for identifier, speaker in SPOKEN:
        text = texts.get(identifier)
        if not isinstance(text, str) or not text.strip():
            problems.append(f'{path}: "{identifier}" is missing or empty')
            continue
        lines.append((identifier, speaker, text))
    if problems:
        sys.exit('make_voices: ' + '\nmake_voices: '.join(problems))
    return lines


def _render(text, voice, pitch, speed, workdir):
    """Speaks text into a WAV without its leading and trailing silence; returns the path
    and the duration in seconds."""
    raw, trimmed = os.path.join(workdir, 'raw.wav'), os.path.join(workdir, 'line.wav')
    subprocess.run(['espeak-ng', '--stdin', '-v', voice, '-p', str(pitch), '-s', str(speed),
                    '-w', raw], input=text.encode('utf-8'), check=True)
    quiet = ['silence', '1', '0.02', '0.3%']
    subprocess.run(['sox', '-R', '-V1', raw, trimmed] + quiet + ['reverse'] + quiet
                   + ['reverse'], check=True)
    with wave.open(trimmed, 'rb') as w:
        return trimmed, w.getnframes() / w.getframerate()


def speak(text, speaker, out_path, workdir):
    """Writes one clip; returns the speed it was spoken at."""
    voice, pitch, speed = VOICES[speaker]
    budget = len(text) * TYPING_SECONDS_PER_CHAR + FIT_MARGIN
    wav, duration = _render(text, voice, pitch, speed, workdir)
    for _ in range(3):
        if duration <= budget or speed >= MAX_SPEED:
            break
        speed = min(MAX_SPEED, int(math.ceil(speed * duration / budget)))
        wav, duration = _render(text, voice, pitch, speed, workdir)
    subprocess.run(['sox', '-R', '-V1', wav, '-r', '22050', '-c', '1', '-C', VORBIS_QUALITY,
                    out_path, 'highpass', '70', 'fade', '0.005', '-0', '0.03',
                    'gain', '-n', '-1'], check=True)
    return speed


def require_programs():
    missing = [name for name in ['espeak-ng', 'sox'] if shutil.which(name) is None]
    if missing:
        sys.exit(f'make_voices: needs {", ".join(missing)} '
                 '(apt-get install espeak-ng sox libsox-fmt-all)')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--text', default=os.path.join(REPO, 'data', 'text', 'en.json'))
    parser.add_argument('--game-text', default=os.path.join(REPO, 'data', 'text', 'game', 'en.json'))
    parser.add_argument('--out', default=os.path.join(REPO, 'data', 'audio', 'voice'))
    args = parser.parse_args()
    require_programs()
    # A name is found in the identifier table first, as the game looks it up.
    texts = {**load_texts(args.game_text), **load_texts(args.text)}
    lines = lines_to_speak(texts, f'{args.text} or {args.game_text}')
    os.makedirs(args.out, exist_ok=True)
    wanted = {identifier + '.ogg' for identifier, _, _ in lines}
    for stale in sorted(set(os.listdir(args.out)) - wanted):
        if stale.endswith('.ogg'):
            os.remove(os.path.join(args.out, stale))
            print(f'removed {stale}: no longer a spoken line')
    total = 0
    with tempfile.TemporaryDirectory() as workdir:
        for identifier, speaker, text in lines:
            path = os.path.join(args.out, identifier + '.ogg')
            speed = speak(text, speaker, path, workdir)
            total += os.path.getsize(path)
            if speed != VOICES[speaker][2]:
                print(f'{identifier}: spoken at {speed} words a minute to fit its typing time')
    print(f'{args.out}: {len(lines)} lines, {total} bytes')


if __name__ == '__main__':
    main()
